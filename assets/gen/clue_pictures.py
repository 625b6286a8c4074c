#!/usr/bin/env python3
"""Writes the clue pictures from the solution tables the puzzles are solved from, with the shapes of the
puzzles' own faces: the dials showing their target symbols, the swap pieces in their goal places, the
lamps numbered in the order they are lit, the buttons' signs in the order they are pressed.

Usage: clue_pictures.py [--check]
Writes assets/art/puzzles/Clue_<puzzle>.svg; --check writes nothing and fails, naming each file, when a
committed picture differs from what the tables give.
"""
import argparse
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import puzzles_lib as pl  # noqa: E402
from art_to_svg import element, number  # noqa: E402
import text_metrics  # noqa: E402

ART = os.path.join(HERE, "..", "art")
OUT = os.path.join(ART, "puzzles")
CARD, INK, TILE, WAY = "#fff4d6", "#1f2233", "#d8ccb0", "#8a7a60"
SEVEN_BUTTONS = "Symbol65_161"


def _frames(frames_text):
    out = set()
    for part in frames_text.split(","):
        a, _, b = part.partition("-")
        out.update(range(int(a), int(b or a) + 1))
    return out


def face_frame(symbol, frame):
    """The element lines of a face picture that show on `frame`: what the face itself draws there."""
    path = os.path.join(ART, "puzzles", symbol + ".svg")
    shown, stack = [], []
    for raw in open(path).read().splitlines()[1:]:
        text = raw.strip()
        m = re.match(r'<g data-frames="([^"]+)">$', text)
        if m:
            stack.append(frame in _frames(m.group(1)))
        elif text == "</g>":
            stack.pop()
        elif text and text != "</svg>" and all(stack):
            shown.append(text)
    return shown


def placed(lines, x, y, scale=1.0):
    at = "translate(%s %s)" % (number(x), number(y)) + (" scale(%s)" % number(scale) if scale != 1 else "")
    return ['<g transform="%s">' % at] + ["  " + s for s in lines] + ["</g>"]


def shape(s):
    tag, attrs, content = element(s, "")
    a = "".join(' %s="%s"' % (k, v) for k, v in attrs)
    return "<%s%s/>" % (tag, a) if content is None else "<%s%s>%s</%s>" % (tag, a, content, tag)


def rnd(x, y, w, h, r, fill):
    return shape({"round": [x, y, w, h], "r": r, "fill": fill})


def title(label, x, y, w, size=16):
    return shape({"text": label, "box": [x, y, w, round(size * 1.3)], "size": size, "bold": True,
                  "align": "center", "fill": INK})


def svg(box, lines):
    x, y, w, h = box
    head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%d %d %d %d" width="%d" height="%d"' % (x, y, w, h, w, h)
    if any("<text" in s for s in lines):
        head += ' font-family="%s"' % text_metrics.FONT_FAMILY
    return "\n".join([head + ">"] + ["  " + s for s in lines] + ["</svg>"]) + "\n"


# --- the clues -----------------------------------------------------------------------------------------
# The clue views' pictures are in stage coordinates; a clue lies on its view's open close-up at (0, 0).

def dial_clue(cls):
    """The dials left to right, each showing the symbol it must be turned to."""
    targets = pl.DIALS[cls]["targets"]
    x, y, w, h = 230, 102, 440, 250
    lines = [rnd(x, y, w, h, 12, CARD), title("The dials, left to right", x, y + 16, w)]
    step = w / len(targets)
    for i, t in enumerate(targets):
        lines += placed(face_frame("Dial_" + cls, t), x + step * i + step / 2, y + 142, 0.8)
    return svg((x, y, w, h), lines)


def swap_clue(cls):
    """The arrangement to make: the ways between the places, each tested place with the piece it must hold,
    the others left blank."""
    s = pl.SWAPS[cls]
    want = dict(s["goal"])
    layout = pl.SWAP_LAYOUT[cls]
    xs = [p[0] for p in layout.values()]
    ys = [p[1] for p in layout.values()]
    scale = 0.5
    ox = pl.PANEL[0] + pl.PANEL[2] / 2 - (max(xs) + min(xs)) / 2 * scale
    oy = pl.PANEL[1] + 110 - min(ys) * scale  # clear of the title
    at = {k: (ox + px * scale, oy + py * scale) for k, (px, py) in layout.items()}
    x, y, w, h = pl.PANEL[0] + 150, pl.PANEL[1] + 24, 340, 280
    lines = [rnd(x, y, w, h, 12, CARD), title("Make it so", x, y + 6, w)]
    seen = set()
    for a, nexts in enumerate(s["next"], start=1):
        for b in nexts:
            if (b, a) not in seen and a in at and b in at:
                seen.add((a, b))
                lines.append(shape({"line": [*at[a], *at[b]], "stroke": WAY, "width": 4}))
    for k, (px, py) in at.items():
        lines.append(rnd(px - 22, py - 22, 44, 44, 8, TILE))
        if k in want:
            lines += placed(face_frame("Piece_" + cls, want[k]), px, py, 0.6)
    return svg((x, y, w, h), lines)


def lights_clue():
    """Item 25's card: the ring of lamps as the puzzle stands them, those to light numbered in their order."""
    order = {lamp: i + 1 for i, lamp in enumerate(pl.LIGHT_ORDER)}
    cx, cy = pl.LIGHT_RING
    lines = []
    for k in range(1, pl.LIGHT_COUNT + 1):
        lx, ly = pl._light_position(k, pl.LIGHT_COUNT)
        lx, ly = (lx - cx) * 0.92, (ly - cy) * 0.92
        lit = k in order
        lines += placed(face_frame("Symbol168copy_947", 11 if lit else 1), lx, ly)
        if lit:
            lines.append(shape({"text": str(order[k]), "box": [lx - 20, ly - 10.5, 40, 21], "size": 16,
                                "bold": True, "align": "center", "fill": INK}))
    return svg((-130, -130, 260, 260), lines)


def sign(k, cx, cy, r):
    """The sign of button k as the button plate engraves it: a shape and a colour of its own."""
    colours = ["#d2463c", "#3d7fd6", "#3fa35c", "#f2c42e", "#8d5bc4", "#e8832f", "#2f9a9a"]
    f = colours[(k - 1) % len(colours)]
    kind = (k - 1) % len(colours)
    if kind == 0:
        return [{"ellipse": [cx - r, cy - r, 2 * r, 2 * r], "fill": f}]
    if kind == 1:
        return [{"rect": [cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7], "fill": f}]
    if kind == 2:
        return [{"poly": [cx, cy - r, cx + r, cy + r * 0.8, cx - r, cy + r * 0.8], "fill": f}]
    if kind == 3:
        pts = []
        for i in range(10):
            a = math.radians(-90 + 36 * i)
            rr = r * 1.1 if i % 2 == 0 else r * 1.1 * 0.45
            pts += [round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)]
        return [{"poly": pts, "fill": f}]
    if kind == 4:
        return [{"poly": [cx, cy - r * 1.1, cx + r * 0.8, cy, cx, cy + r * 1.1, cx - r * 0.8, cy], "fill": f}]
    if kind == 5:
        pts = []
        for i in range(6):
            a = math.radians(60 * i)
            pts += [round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)]
        return [{"poly": pts, "fill": f}]
    return [{"rect": [cx - r * 0.3, cy - r, r * 0.6, r * 2], "fill": f},
            {"rect": [cx - r, cy - r * 0.3, r * 2, r * 0.6], "fill": f}]


def buttons_clue():
    """The lid's strip: the buttons' signs in the order they are pressed, left to right."""
    lines = []
    for i, k in enumerate(pl.SEVEN_ORDER):
        lines += [shape(s) for s in sign(k, 14 + i * 14, 28, 6)]
    return svg((6, 8, 100, 40), lines)


def pictures():
    """File name -> text of every clue picture."""
    out = {"Clue_%s.svg" % cls: dial_clue(cls) for cls in pl.DIALS}
    out.update({"Clue_%s.svg" % cls: swap_clue(cls) for cls in pl.CLUES.values() if cls in pl.SWAPS})
    out["Clue_%s.svg" % pl.LIGHTS] = lights_clue()
    out["Clue_%s.svg" % SEVEN_BUTTONS] = buttons_clue()
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    stale = []
    for name, text in sorted(pictures().items()):
        path = os.path.join(OUT, name)
        current = open(path).read() if os.path.exists(path) else None
        if current == text:
            continue
        if args.check:
            stale.append(name)
        else:
            with open(path, "w") as f:
                f.write(text)
            print("clue_pictures: wrote", os.path.relpath(path))
    if stale:
        sys.exit("clue pictures differ from the solution tables: %s\nwrite them again with "
                 "python3 assets/gen/clue_pictures.py and commit them" % ", ".join(stale))


if __name__ == "__main__":
    main()
