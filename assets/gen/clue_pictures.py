#!/usr/bin/env python3
"""Writes the clue pictures from the solution tables the puzzles are solved from, with the shapes of the
puzzles' own faces: the dials showing their target symbols, each swap's face pictured as it stands solved,
the lamps to light joined on a star chart, the buttons' signs in the order they are pressed.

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
TRIANGLE_SWAP = "Symbol75_127"
PRINT, PRINT_TINT = "#f6f1e6", "#f0d8a026"  # the photograph's paper and its warm age
CHART_LINE, CHART_STAR = "#fff4d6", "#f5c542"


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


def arrangement(cls):
    """Every place's picture once the swap is solved: the tested places from the goal, each other place
    the picture its group of connected places has left over (trades never leave a group)."""
    s = pl.SWAPS[cls]
    want = dict(s["goal"])
    places = list(range(1, len(s["start"]) + 1))
    group = {}
    for k in places:
        if k in group:
            continue
        todo, group[k] = [k], k
        while todo:
            a = todo.pop()
            for b in s["next"][a - 1] + [c for c in places if a in s["next"][c - 1]]:
                if b in places and b not in group:
                    group[b] = k
                    todo.append(b)
    out = dict(want)
    for root in sorted(set(group.values())):
        members = [k for k in places if group[k] == root]
        left = [s["start"][k - 1] for k in members]
        for k in members:
            if k in want:
                left.remove(want[k])
        for k in members:
            if k not in want:
                out[k] = left.pop(0)
    return out


def view_origin(symbol):
    """Where a puzzle view's own origin lies in its panel: its picture's viewBox frames the panel."""
    text = open(os.path.join(ART, "puzzles", symbol + ".svg")).readline()
    left, top = re.search(r'viewBox="(-?[\d.]+) (-?[\d.]+)', text).groups()
    return -float(left), -float(top)


def face_at(cls, x, y, scale):
    """The face as it stands solved, its panel's corner at (x, y): the face's own panel, ways and pieces."""
    ox, oy = view_origin(cls)
    lines = placed(face_frame(cls, pl.VIEWS[cls]["face"]), x + ox * scale, y + oy * scale, scale)
    lines += placed(face_frame("Ways_" + cls, 1), x, y, scale)
    for k, pic in sorted(arrangement(cls).items()):
        px, py = pl.SWAP_LAYOUT[cls][k]
        lines += placed(face_frame("Piece_" + cls, pic), x + px * scale, y + py * scale, scale)
    return lines


def swap_clue(cls):
    """A photograph of the puzzle's face as it stands solved."""
    if cls == TRIANGLE_SWAP:
        return blocks_painting(cls)
    scale = 0.55
    below_title = 14  # the face's picture starts under the view's title
    w, h = pl.PANEL[2] * scale, (pl.PANEL[3] - below_title - 2) * scale
    x, y = 450 - w / 2, 226 - h / 2
    lines = ['<g transform="rotate(-3 450 226)">',
             "  " + rnd(x - 16, y - 12, w + 32, h + 44, 3, "#2a2420"),
             "  " + rnd(x - 14, y - 14, w + 28, h + 42, 3, PRINT)]
    lines += ["  " + s for s in face_at(cls, x, y - below_title * scale, scale)]
    lines += ["  " + rnd(x, y, w, h, 0, PRINT_TINT), "</g>"]
    return svg((x - 40, y - 40, w + 80, h + 100), lines)


def blocks_painting(cls):
    """A child's painting in its frame: the two racks of blocks as they stand solved."""
    scale = 0.64
    lay = pl.SWAP_LAYOUT[cls]
    xs = [p[0] for p in lay.values()]
    ys = [p[1] for p in lay.values()]
    x0 = 450 - (min(xs) + max(xs)) / 2 * scale
    y0 = 258 - max(ys) * scale
    lines = placed(face_frame("Ways_" + cls, 1), x0, y0, scale)
    for k, pic in sorted(arrangement(cls).items()):
        px, py = lay[k]
        lines += placed(face_frame("Piece_" + cls, pic), x0 + px * scale, y0 + py * scale, scale)
    return svg((184, 108, 532, 238), lines)


def star(cx, cy, r, inner=0.42):
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else r * inner
        pts += [round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)]
    return pts


def lights_clue():
    """Item 25's star chart: the lamps' sky, the lamps to light joined by one line, arrows along it from
    the ringed first star."""
    stars = pl.LIGHT_STARS
    path = [stars[k] for k in pl.LIGHT_ORDER]
    lines = [shape({"line": [*a, *b], "stroke": CHART_LINE, "width": 3}) for a, b in zip(path, path[1:])]
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        d = math.hypot(bx - ax, by - ay)
        ux, uy = (bx - ax) / d, (by - ay) / d
        mx, my = (ax + bx) / 2 + ux * 5, (ay + by) / 2 + uy * 5
        lines.append(shape({"poly": [round(v, 2) for v in (mx, my, mx - ux * 11 - uy * 6, my - uy * 11 + ux * 6,
                                                             mx - ux * 11 + uy * 6, my - uy * 11 - ux * 6)],
                            "fill": CHART_LINE}))
    lines.append('<circle cx="%s" cy="%s" r="17" fill="none" stroke="%s" stroke-width="3"/>'
                 % (number(path[0][0]), number(path[0][1]), CHART_LINE))
    for k in sorted(stars):
        lines.append(shape({"poly": star(*stars[k], 11), "fill": CHART_STAR}))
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
