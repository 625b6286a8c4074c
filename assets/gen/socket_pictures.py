#!/usr/bin/env python3
"""Writes the sockets' pictures from the items they take: each socket is its own object with a hollow cut
in the outline of every item it takes (the item's own drawing, as its strip icon shows it, pressed into
the surface), and each placed item is that drawing seated in its hollow. The items come from the socket
tables (assets/tables/puzzle_views.json and sockets.json), so a socket always takes what it shows.

Usage: socket_pictures.py [--check]
Writes assets/art/puzzles/Socket_<puzzle>.svg, Placed<item>.svg, SocketPlate<n>.svg, SocketGem<item>.svg;
--check writes nothing and fails, naming each file, when a committed picture differs (run it again after
an item's icon changes).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import puzzles_lib as pl  # noqa: E402
import usespots_lib as ul  # noqa: E402
import generated_files  # noqa: E402

ART = os.path.join(HERE, "..", "art")
OUT = os.path.join(ART, "puzzles")
ICON_CENTRE_Y = -6  # an icon draws its item centred above its label

# Each puzzle socket's object: (board, rim, hollow, what it is drawn as).
PUZZLE_LOOKS = {
    "Symbol57_262": ("#7a4a2a", "#a06a3e", "#2a170c", "tray"),        # the tile cabinet's walnut tray
    "Symbol65_161": ("#a8822f", "#e0bd63", "#3a2a0c", "plate"),       # the button box's brass mount
    "Symbol75_127": ("#6f6a60", "#a39d8f", "#25231f", "plaque"),      # a stone plaque on the shelf
    "Symbol91_935": ("#22305a", "#3c4f8a", "#0d1226", "stars"),       # the star box's lid
    "Symbol82_850": ("#8a5a34", "#b57d4c", "#2e1a0c", "shelf"),       # the wall shelf's board
}
# The item sockets by their number of items: the items' size and the plate's colours (where each hollow
# lies is usespots_lib's, the placement's own).
ITEM_LOOKS = {
    4: {"scale": 0.95,
        "colours": ("#8c743a", "#d8b25a", "#3a2a10")},                  # the landscape's gilt gem setting
    5: {"scale": 0.72,
        "colours": ("#4a3a30", "#8a6a4a", "#1c120c")},                  # the chest's lock plate, read in order
}


def _item_lines(k):
    """The shape lines of item k's icon: what it draws besides its slot and label."""
    lines, stack = [], []  # the slot's frame groups are left out, the item's own groups kept
    for raw in open(os.path.join(ART, "items", "Icon%d.svg" % k)).read().splitlines()[1:]:
        text = raw.strip()
        if text.startswith("<g"):
            stack.append("data-frames" not in text)
            if all(stack):
                lines.append(text)
        elif text == "</g>":
            if all(stack):
                lines.append(text)
            stack.pop()
        elif all(stack) and text and not text.startswith("<text") and text != "</svg>":
            lines.append(text)
    return lines


def _num(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _recolour(line, colour, grow=0.0):
    """The shape in one colour; `grow` adds an outline of that width, so the shape stands a little larger."""
    line = re.sub(r'(fill|stroke)="(?!none)[^"]*"', lambda m: '%s="%s"' % (m.group(1), colour), line)
    line = re.sub(r' (fill|stroke)-opacity="[^"]*"', "", line)
    if grow and ' stroke="' not in line:
        line = line.replace("/>", ' stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (colour, _num(grow)))
    elif grow:
        line = re.sub(r'stroke-width="([^"]*)"', lambda m: 'stroke-width="%s"' % _num(float(m.group(1)) + grow), line)
    return line


def _at(x, y, s, lines):
    out = ['<g transform="translate(%s %s) scale(%s) translate(0 %s)">' % (_num(x), _num(y), _num(s), -ICON_CENTRE_Y)]
    return out + ["  " + l for l in lines] + ["</g>"]


def _dark(line):
    m = re.search(r'fill="#([0-9a-fA-F]{6})"', line)
    return bool(m) and sum(int(m.group(1)[i:i + 2], 16) for i in (0, 2, 4)) < 3 * 60


def hollow(k, x, y, s, rim, deep, board):
    """Item k's outline cut into a surface: a lit rim, the dark hollow, the item's marks pressed faintly in.
    What the item draws nearly black is a hole through it (a ring's middle): the surface stands there."""
    lines = _item_lines(k)
    out = _at(x + 1, y + 1.5, s, [_recolour(l, rim, 5) for l in lines if not _dark(l)])
    out += _at(x, y, s, [_recolour(l, board, 1) if _dark(l) else _recolour(l, deep, 3) for l in lines])
    shapes = [i for i, l in enumerate(lines) if not l.startswith("<g") and l != "</g>"]
    marks = [_recolour(l, rim) if i in shapes[1:] and not _dark(l) else l for i, l in enumerate(lines)
             if i not in shapes[:1] and not _dark(l)]
    out += _at(x, y, s, ['<g opacity="0.35">'] + marks + ["</g>"])
    return out


def seated(k, x, y, s):
    """Item k sitting in its hollow."""
    return _at(x, y, s, _item_lines(k))


def svg(box, lines):
    x, y, w, h = box
    head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">' % tuple(
        _num(v) for v in (x, y, w, h, w, h))
    return "\n".join([head] + ["  " + l for l in lines] + ["</svg>"]) + "\n"


def _stars(w, h, colour):
    pts = [(28, 26), (292, 30), (22, 160), (296, 164), (160, 20), (90, 170), (230, 170)]
    out = []
    for px, py in pts:
        px, py = px * w / 320, py * h / 190
        out.append('<polygon points="%s" fill="%s"/>' % (" ".join("%s,%s" % (_num(px + dx), _num(py + dy)) for dx, dy in (
            (0, -7), (2, -2), (7, 0), (2, 2), (0, 7), (-2, 2), (-7, 0), (-2, -2))), colour))
    return out


def puzzle_socket(cls):
    """The socket of a puzzle view: 320 x 190, one hollow per item at the seats puzzles_lib gives."""
    board, rim, deep, kind = PUZZLE_LOOKS[cls]
    items = [k for k, _ in pl.VIEWS[cls]["socket"]]
    w, h = 320, 190
    lines = ['<rect x="4" y="8" width="%d" height="%d" rx="18" fill="#000000" fill-opacity="0.3"/>' % (w, h)]
    if kind == "plaque":
        lines.append('<polygon points="20,0 300,0 320,20 320,170 300,190 20,190 0,170 0,20" fill="%s"/>' % board)
        lines.append('<polygon points="30,10 290,10 310,28 310,162 290,180 30,180 10,162 10,28" fill="%s"/>' % rim)
        lines.append('<polygon points="36,16 284,16 304,32 304,158 284,174 36,174 16,158 16,32" fill="%s"/>' % board)
    else:
        lines.append('<rect x="0" y="0" width="%d" height="%d" rx="18" fill="%s"/>' % (w, h, board))
        lines.append('<rect x="8" y="8" width="%d" height="%d" rx="14" fill="%s"/>' % (w - 16, h - 16, rim))
        lines.append('<rect x="14" y="14" width="%d" height="%d" rx="10" fill="%s"/>' % (w - 28, h - 28, board))
    if kind == "tray":
        lines += ['<rect x="14" y="%d" width="%d" height="3" fill="#5a361c"/>' % (y, w - 28) for y in (50, 92, 134)]
    elif kind == "stars":
        lines += _stars(w, h, "#f2c42e")
    elif kind == "shelf":
        lines.append('<rect x="0" y="150" width="%d" height="40" rx="6" fill="#6a4226"/>' % w)
        lines.append('<rect x="0" y="150" width="%d" height="6" fill="#c08a58"/>' % w)
    elif kind == "plate":
        lines += ['<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, board) for x, y in ((30, 30), (290, 30), (30, 160), (290, 160))]
        lines += ['<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (x, y, deep) for x, y in ((30, 30), (290, 30), (30, 160), (290, 160))]
    for i, k in enumerate(items):
        x, y = pl._socket_slot(i, len(items))
        lines += hollow(k, x, y, pl.SOCKET_ITEM_SCALE, rim, deep, board)
    return svg((0, 0, w + 4, h + 8), lines)


def item_plate(n):
    """The plate of an item socket of n items: 124 x 100, the tap target's own size."""
    look = ITEM_LOOKS[n]
    edge, face, deep = look["colours"]
    items = next(r["items"] for r in ul.SOCKETS.values() if len(r["items"]) == n)
    lines = ['<rect x="0" y="0" width="124" height="100" rx="12" fill="%s"/>' % edge,
             '<rect x="5" y="5" width="114" height="90" rx="9" fill="%s"/>' % face]
    for i, k in enumerate(items):
        x, y = ul._socket_place(i, n)
        lines += hollow(k, x, y, look["scale"], face, deep, face)
        if n == 5:  # the order they go in, as pips under each hollow
            lines += ['<circle cx="%s" cy="%s" r="1.8" fill="%s"/>' % (_num(x - 3 * i + 6 * j), _num(y + 19), deep)
                      for j in range(i + 1)]
    return svg((0, 0, 124, 100), lines)


def pictures():
    """File name -> text of every socket picture."""
    out = {}
    for cls in PUZZLE_LOOKS:
        out["Socket_%s.svg" % cls] = puzzle_socket(cls)
        for k, _ in pl.VIEWS[cls]["socket"]:
            s = pl.SOCKET_ITEM_SCALE
            out["Placed%d.svg" % k] = svg((-30 * s, -30 * s, 60 * s, 60 * s), seated(k, 0, 0, s))
    for n, look in ITEM_LOOKS.items():
        out["SocketPlate%d.svg" % n] = item_plate(n)
        items = next(r["items"] for r in ul.SOCKETS.values() if len(r["items"]) == n)
        for i, k in enumerate(items):
            s = look["scale"]
            out["SocketGem%d.svg" % k] = svg((-28 * s, -28 * s, 56 * s, 56 * s), seated(k, 0, 0, s))
    return out


def main():
    generated_files.main(__doc__.split("\n")[0], "socket_pictures", lambda: {os.path.join(OUT, n): t for n, t in pictures().items()}, "the items they take")


if __name__ == "__main__":
    main()
