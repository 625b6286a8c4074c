#!/usr/bin/env python3
"""Writes the clue pictures from the solution tables the puzzles are solved from, with the shapes of the
puzzles' own faces: the dials showing their target symbols, each swap's face pictured as it stands solved,
the lamps to light joined on a star chart, the buttons' signs in the order they are pressed.

Usage: clue_pictures.py [--check]
Writes assets/art/puzzles/Clue_<puzzle>.svg; --check writes nothing and fails, naming each file, when a
committed picture differs from what the tables give.
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import puzzles_lib as pl  # noqa: E402
from art_to_svg import element, number  # noqa: E402
import generated_files  # noqa: E402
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

def framed_only(symbol, frame):
    """What a face draws on `frame` alone, without what it draws on every frame: a dial's symbol without
    its drum."""
    always = set(face_frame(symbol, 0))
    return [s for s in face_frame(symbol, frame) if s not in always]


def raw(tag, **attrs):
    return "<%s %s/>" % (tag, " ".join('%s="%s"' % (k.replace("_", "-"), number(v) if isinstance(v, (int, float))
                                                        else v) for k, v in attrs.items()))


# The five dials' map: the trail's stops, taken in order, one for each dial left to right; the other
# symbols of the dials stand off the trail. Stage coordinates.
MAP_START, MAP_END = (222, 340), (684, 168)
MAP_STOPS = [(272, 246), (362, 142), (456, 276), (560, 150), (640, 286)]
MAP_ASIDE = [(214, 146), (452, 112), (354, 330), (548, 336), (660, 92)]
MEDALLION = 30
PRINT_STEP = 18


def map_trail():
    """The trail's corners from the start to the cross."""
    return [MAP_START] + MAP_STOPS + [MAP_END]


def map_symbols(cls):
    """(place, symbol) of every symbol on the map: the stops carry the dials' symbols in dial order."""
    targets = pl.DIALS[cls]["targets"]
    rest = [k for k in range(1, pl.DIALS[cls]["symbols"] + 1) if k not in targets]
    return list(zip(MAP_STOPS, targets)) + list(zip(MAP_ASIDE, rest))


def footprints(a, b, clear_a, clear_b):
    """Boot prints from a towards b, left and right in turn, toes ahead; none within the clearances."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    turn = math.degrees(math.atan2(ux, -uy))
    out, d, side = [], clear_a, 1
    while d <= length - clear_b:
        x, y = ax + ux * d - uy * 5 * side, ay + uy * d + ux * 5 * side
        out += ['<g transform="translate(%s %s) rotate(%s)">' % (number(x), number(y), number(turn)),
                "  " + raw("ellipse", cx=0, cy=-3, rx=4, ry=6, fill=BOOT_PRINT),
                "  " + raw("circle", cx=0, cy=5.5, r=3.2, fill=BOOT_PRINT), "</g>"]
        d += PRINT_STEP
        side = -side
    return out


PARCHMENT, PARCHMENT_DARK, BOOT_PRINT, MAP_INK = "#ecd9a8", "#c9ad72", "#5a3a22", "#7a5a30"


def five_dials_map(cls):
    """A torn treasure map: boot prints lead from a hut past five of the dials' symbols to a red cross;
    the symbols the prints pass, in the order they pass them, are the dials left to right."""
    x, y, w, h = 172, 82, 556, 296
    edge = [176, 90, 260, 84, 330, 92, 420, 86, 520, 92, 600, 84, 722, 90, 716, 180, 726, 270, 718, 370,
            610, 364, 520, 372, 400, 366, 300, 374, 178, 368, 186, 280, 174, 190]
    lines = [shape({"poly": [v + 4 for v in edge], "fill": "#00000040"}),
             shape({"poly": edge, "fill": PARCHMENT})]
    lines += [raw("path", d="M560 372 q30 -22 60 -8 t70 -10 t36 4", fill="none", stroke="#6f9bb0", stroke_width=3,
                  stroke_linecap="round"),
              raw("path", d="M590 366 q20 -12 40 -4 t40 -6", fill="none", stroke="#6f9bb0", stroke_width=2.5,
                  stroke_linecap="round")]
    for bx, by in [(292, 110), (700, 232), (398, 214)]:
        lines += [raw("circle", cx=bx - 7, cy=by + 2, r=8, fill="#8aa35a"), raw("circle", cx=bx + 6, cy=by, r=9,
                                                                                  fill="#7a9450")]
    hx, hy = MAP_START
    lines += [shape({"rect": [hx - 14, hy - 8, 28, 22], "fill": "#a8683a"}),
              shape({"poly": [hx - 18, hy - 6, hx, hy - 22, hx + 18, hy - 6], "fill": "#7a3a22"}),
              shape({"rect": [hx - 4, hy + 2, 8, 12], "fill": "#4a2a16"})]
    trail = map_trail()
    for i in range(len(trail) - 1):
        lines += footprints(trail[i], trail[i + 1], 24 if i == 0 else MEDALLION + 6,
                            MEDALLION + 6 if i < len(trail) - 2 else 20)
    for (mx, my), k in map_symbols(cls):
        lines.append(raw("circle", cx=mx, cy=my, r=MEDALLION, fill="#f7ecd0", stroke=MAP_INK, stroke_width=2))
        lines += placed(framed_only("Dial_" + cls, k), mx, my + 3, 0.78)
    ex, ey = MAP_END
    lines += [raw("line", x1=ex - 13, y1=ey - 13, x2=ex + 13, y2=ey + 13, stroke="#b8322a", stroke_width=6,
                  stroke_linecap="round"),
              raw("line", x1=ex + 13, y1=ey - 13, x2=ex - 13, y2=ey + 13, stroke="#b8322a", stroke_width=6,
                  stroke_linecap="round")]
    return svg((x, y, w + 6, h + 2), lines)


# The four dials' bezels, left to right (Symbol81_862's face rings each dial in one of them).
BEZELS = ["#c8473c", "#3d73c4", "#3f9a58", "#e0b22e"]
CAKE_AT, CAKE_W, CANDLE_GAP = (270, 390, 510, 630), 90, 14


def cake_candles(cls):
    """(cake centre, candles) for each cake of the drawing, left to right."""
    return list(zip(CAKE_AT, pl.DIALS[cls]["targets"]))


def four_dials_drawing(cls):
    """A child's drawing pinned to the wall: four cakes in the dials' colours, left to right, each with as
    many candles as its dial's pips."""
    x, y, w, h = 196, 90, 508, 280
    lines = [rnd(x + 5, y + 6, w, h, 4, "#00000040"),
             rnd(x, y, w, h, 4, "#fbfaf4"),
             raw("circle", cx=450, cy=y + 12, r=7, fill="#c0392b"),
             raw("circle", cx=648, cy=146, r=22, fill="#f6c945"),
             shape({"poly": [212, 330, 690, 326, 688, 340, 214, 343], "fill": "#a8703e"}),
             shape({"rect": [232, 340, 9, 22], "fill": "#8a5a30"}), shape({"rect": [660, 338, 9, 24], "fill": "#8a5a30"})]
    for (cx, candles), colour in zip(cake_candles(cls), BEZELS):
        top = 262
        lines += [rnd(cx - CAKE_W / 2, top, CAKE_W, 62, 8, "#f2e2c4"),
                  rnd(cx - CAKE_W / 2 - 4, top - 6, CAKE_W + 8, 20, 10, colour),
                  shape({"rect": [cx - CAKE_W / 2 + 8, top + 34, CAKE_W - 16, 6], "fill": colour}),
                  rnd(cx - CAKE_W / 2 - 8, top + 58, CAKE_W + 16, 8, 4, "#b9b3a8")]
        first = cx - (candles - 1) * CANDLE_GAP / 2
        for i in range(candles):
            kx = first + i * CANDLE_GAP
            lines += [shape({"rect": [kx - 4, top - 40, 8, 36], "fill": "#7fb6e6" if i % 2 else "#ee8fb2"}),
                      raw("path", d="M%s %s q6 8 0 13 q-6 -5 0 -13 z" % (number(kx), number(top - 58)),
                          fill="#f08a24")]
    return svg((x, y, w + 6, h + 7), lines)


CLUE_DRAWINGS = {"Symbol69_83": five_dials_map, "Symbol81_862": four_dials_drawing}


def dial_clue(cls):
    return CLUE_DRAWINGS[cls](cls)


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


# Where the lid's signs lie (lid coordinates): the i-th place holds the sign of the i-th button to press,
# and the scratched line runs from the stud at LID_START through the places in turn.
LID_START = (56, 156)
LID_PLACES = [(72, 110), (122, 44), (210, 92), (300, 42), (372, 100), (292, 140), (186, 146)]
LID_MEDALLION = 22
SCRATCH = "#4a2e1a"


def lid_signs():
    """(place, button) for each sign on the lid, in the order the line reaches them."""
    return list(zip(LID_PLACES, pl.SEVEN_ORDER))


def chevron(x, y, ux, uy, size=7):
    """An open arrowhead at (x, y) pointing along (ux, uy)."""
    px, py = -uy, ux
    return shape({"line": [x - ux * size + px * size, y - uy * size + py * size, x, y,
                           x - ux * size - px * size, y - uy * size - py * size],
                  "stroke": SCRATCH, "width": 3})


def buttons_clue():
    """Scratched into the box's lid: a line from a brass stud that runs from sign to sign, an arrowhead on
    each stretch; the signs in the order the line reaches them are the buttons in the order to press."""
    lines = []
    stops = [LID_START] + LID_PLACES
    for i in range(len(stops) - 1):
        (ax, ay), (bx, by) = stops[i], stops[i + 1]
        length = math.hypot(bx - ax, by - ay)
        ux, uy = (bx - ax) / length, (by - ay) / length
        ca = 8 if i == 0 else LID_MEDALLION + 3
        cb = LID_MEDALLION + 3
        lines.append(shape({"line": [ax + ux * ca, ay + uy * ca, bx - ux * cb, by - uy * cb], "stroke": SCRATCH,
                            "width": 3}))
        mx, my = (ax + ux * ca + bx - ux * cb) / 2, (ay + uy * ca + by - uy * cb) / 2
        lines.append(chevron(mx + ux * 4, my + uy * 4, ux, uy))
    sx, sy = LID_START
    lines += [shape({"ellipse": [sx - 8, sy - 8, 16, 16], "fill": "#9a6f22"}),
              shape({"ellipse": [sx - 5, sy - 5, 10, 10], "fill": "#f0cf72"})]
    for (cx, cy), k in lid_signs():
        lines += [shape({"ellipse": [cx - LID_MEDALLION, cy - LID_MEDALLION, 2 * LID_MEDALLION, 2 * LID_MEDALLION],
                         "fill": "#c99a3a"}),
                  shape({"ellipse": [cx - LID_MEDALLION + 3, cy - LID_MEDALLION + 3, 2 * LID_MEDALLION - 6,
                                     2 * LID_MEDALLION - 6], "fill": "#fff4d6"})]
        lines += [shape(s) for s in sign(k, cx, cy, 12)]
    return svg((0, 0, 420, 180), lines)


def pictures():
    """File name -> text of every clue picture."""
    out = {"Clue_%s.svg" % cls: dial_clue(cls) for cls in pl.DIALS}
    out.update({"Clue_%s.svg" % cls: swap_clue(cls) for cls in pl.CLUES.values() if cls in pl.SWAPS})
    out["Clue_%s.svg" % pl.LIGHTS] = lights_clue()
    out["Clue_%s.svg" % SEVEN_BUTTONS] = buttons_clue()
    return out


def main():
    generated_files.main(__doc__.split("\n")[0], "clue_pictures", lambda: {os.path.join(OUT, n): t for n, t in pictures().items()}, "the solution tables")


if __name__ == "__main__":
    main()
