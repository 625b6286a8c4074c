#!/usr/bin/env python3
"""Writes what each clue picture shows, in words, from the same solution tables the pictures are drawn
from (clue_pictures.py): the section "clues" of assets/names.json, keyed by the picture's symbol. Speech
and the reading check read it; a player who cannot see the picture hears what it shows.

Usage: clue_texts.py [--check]
--check writes nothing and fails when the committed section and the tables disagree.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import clue_pictures as cp  # noqa: E402
import generated_files  # noqa: E402
import puzzles_lib as pl  # noqa: E402

NAMES = os.path.join(HERE, "..", "names.json")

# The dials' rings and the buttons' signs, as their pictures draw them (the order of cp.BEZELS and
# cp.sign); the dials' symbols are the faces of the names table.
RINGS = ["red", "blue", "green", "yellow"]
SIGNS = ["red circle", "blue square", "green triangle", "yellow star", "purple diamond", "orange hexagon",
         "teal cross"]
ORDINALS = ["first", "second", "third", "fourth", "fifth", "sixth", "seventh"]


def listed(words):
    return ", ".join(words[:-1]) + " and " + words[-1] if len(words) > 1 else words[0]


def five_dials(cls):
    symbol = lambda k: faces()["Dial_%s.%d" % (cls, k)]  # noqa: E731
    stops = [symbol(k) for k in pl.DIALS[cls]["targets"]]
    aside = [symbol(k) for _, k in cp.map_symbols(cls)[len(stops):]]
    return ("an old map: boot prints lead from a hut to a red cross, passing %s, in that order; %s stand off "
            "the trail" % (listed(stops), listed(aside)))


def four_dials(cls):
    cakes = ["a cake iced %s with %d candle%s" % (ring, n, "" if n == 1 else "s")
             for ring, n in zip(RINGS, pl.DIALS[cls]["targets"])]
    return "a child's drawing: four cakes in a row, left to right %s" % listed(cakes)


def faces():
    """What each picture of a puzzle's piece shows, as the names table words it."""
    return json.load(open(NAMES)).get("faces", {})


def swap(cls, what, places):
    shown = cp.arrangement(cls)
    words = faces()
    return "%s: %s" % (what, listed(["%s %d holds %s" % (places, k, words["Piece_%s.%d" % (cls, shown[k])])
                                     for k in sorted(shown)]))


def buttons():
    order = [SIGNS[(k - 1) % len(SIGNS)] for k in pl.SEVEN_ORDER]
    return ("the button box's lid: a line scratched from a brass stud runs with arrows from sign to sign: %s"
            % ", then ".join(order))


def lights():
    order = ["star %d" % k for k in pl.LIGHT_ORDER]
    return ("the star chart: the observatory's eleven stars; a line with arrows joins five of them from the "
            "ringed one: %s" % ", then ".join(order))


def clues():
    out = {}
    for cls in pl.DIALS:
        out["Clue_%s" % cls] = {"Symbol69_83": five_dials, "Symbol81_862": four_dials}[cls](cls)
    out["Clue_Symbol57_262"] = swap("Symbol57_262", "a photograph of the hall's tile panel, solved", "place")
    out["Clue_Symbol75_127"] = swap("Symbol75_127", "a child's painting of the attic's block racks, solved",
                                    "place")
    out["Clue_%s" % cp.SEVEN_BUTTONS] = buttons()
    out["Clue_%s" % pl.LIGHTS] = lights()
    return dict(sorted(out.items()))


def names_text():
    doc = json.load(open(NAMES))
    doc["clues"] = clues()
    return json.dumps(doc, indent=2, ensure_ascii=False) + "\n"


def main():
    generated_files.main(__doc__.split("\n")[0], "clue_texts", lambda: {NAMES: names_text()},
                         "the solution tables")


if __name__ == "__main__":
    main()
