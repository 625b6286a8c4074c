#!/usr/bin/env python3
"""Writes every picture of an item from its one drawing, so that the strip, the world and the close-ups
show the same thing: the icon (the drawing filling its tile), the item lying where it is taken, the
puzzles' rewards, the items on the views' after-looks, the item put in the place it is used and the
products of the close-ups.

An item's drawing is its frame of assets/art/items/FlyingItem.svg (the flying copy draws it as it is):
edit it there, then run this. Each item's name is in assets/messages.json ("items"), the one place the
game and the close-ups' titles take it from.

Usage: item_pictures.py [--check]
--check writes nothing and fails, naming each file, when a committed picture differs from its drawing.
"""
import json
import math
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generated_files  # noqa: E402
import inventory_lib  # noqa: E402
from art_to_svg import number  # noqa: E402

ART = os.path.join(HERE, "..", "art")
FLYING = os.path.join(ART, "items", "FlyingItem.svg")
OVERLAY = os.path.join(ART, "views", "CloseupOverlay.svg")
MESSAGES = os.path.join(HERE, "..", "messages.json")
HALO = '<circle cx="0" cy="-6" r="24" fill="#fff2a8" fill-opacity="0.349"/>'
CENTRE_Y = -6  # the drawings are centred on (0, -6), inside the flying copy's halo

TILE_FRAMES = [
    '<g data-frames="1">',
    '  <rect x="-26" y="-26" width="52" height="52" rx="8" fill="#454e6e"/>',
    '</g>',
    # Selected: a bright rim round a lighter tile, so every picture keeps the contrast it has at rest.
    '<g data-frames="2">',
    '  <rect x="-26" y="-26" width="52" height="52" rx="8" fill="#f5c542"/>',
    '  <rect x="-22.5" y="-22.5" width="45" height="45" rx="5.5" fill="#5a6488"/>',
    '</g>',
]
ICON_BOX = 40  # the drawing's longer side in its 52 px tile
ICON_MAX_SCALE = 2.2
# Items whose icon holds a count badge in its top-right corner: the drawing keeps clear of it.
COUNTED = {22, 29}

# How large each item lies in the world, as a share of a 52 px tile (the pickups, the released items).
LYING = {
    2: 1.3, 4: 0.91, 5: 1.3, 6: 0.91, 7: 0.81, 8: 0.81, 9: 1.3, 10: 0.91, 12: 1.3, 13: 0.91, 15: 0.81,
    16: 0.81, 17: 1.3, 18: 1.3, 19: 1.3, 22: 1.3, 23: 1.3, 24: 0.91, 25: 0.91, 26: 1.3, 27: 0.91, 28: 1.3,
    29: 1.3, 30: 1.04, 32: 0.91, 35: 0.91, 36: 1.3, 37: 1.3, 38: 1.04, 39: 1.04, 40: 1.04, 41: 0.91,
    42: 1.3, 43: 0.91, 45: 0.91, 46: 0.91, 47: 0.91, 49: 1.3, 51: 1.3, 53: 0.91, 56: 1.3, 57: 0.91,
    59: 1.3, 60: 1.3, 62: 1.3, 63: 1.3,
}
REWARDS = [1, 11, 20, 31, 34, 52, 54]  # a solved puzzle's prize, lying on its face
VIEW_ITEMS = [1, 4, 32, 34, 41, 43, 53, 54, 57]  # lying on a view's after-look, in the room
PRODUCTS = [33, 48, 55, 61]  # what an item's close-up gives, shown large in a glow
# An item put where it is used (the key in its lock), on a pale disc in the spot's 32 px lock box.
USED = [1, 2, 5, 9, 11, 12, 13, 15, 20, 23, 24, 26, 27, 28, 36, 39, 41, 42, 43, 47, 48, 51, 52, 55, 61]
USED_BOX = 22

# The water left in the jug (item 45): the icon's two upper bands, hidden one by one as it is poured.
JUG = 45
JUG_BANDS = {"Symbol28_590": (-12, 4.6), "Symbol32_592": (-7.4, 4.6)}  # top y and height
JUG_BAND_X, JUG_BAND_W, JUG_WATER = -8.2, 16.4, "#5ab0e8"


def _frames(text):
    out = set()
    for part in text.split(","):
        a, _, b = part.partition("-")
        out.update(range(int(a), int(b or a) + 1))
    return out


def drawings():
    """Item -> the element lines of its drawing, read from the flying copy's frames."""
    try:
        ElementTree.parse(FLYING)  # a frame left open would hand its neighbour's lines to it
    except ElementTree.ParseError as e:
        sys.exit("item_pictures: %s: %s" % (os.path.relpath(FLYING), e))
    out, current = {}, None
    for raw in open(FLYING).read().splitlines()[1:]:
        text = raw.strip()
        m = re.match(r'<g data-frames="([^"]+)">$', text)
        if m:
            (current,) = _frames(m.group(1))
            out[current] = []
        elif text == "</g>":
            current = None
        elif current is not None and text != HALO:
            out[current].append(text)
    return out


def _attrs(line):
    pattern = r'(?<![-\w])(cx|cy|r|rx|ry|x|y|width|height|stroke-width)="(-?[\d.]+)"'
    return {k: float(v) for k, v in re.findall(pattern, line)}


def bbox(lines):
    """The box the drawing covers: x0, y0, x1, y1 (circles, ellipses, rects and polygons, as drawn here)."""
    xs, ys = [], []
    for line in lines:
        a = _attrs(line)
        pad = a.get("stroke-width", 0) / 2 if "stroke=" in line else 0
        tag = line[1:].split(" ", 1)[0]
        if tag == "circle":
            xs += [a["cx"] - a["r"] - pad, a["cx"] + a["r"] + pad]
            ys += [a["cy"] - a["r"] - pad, a["cy"] + a["r"] + pad]
        elif tag == "ellipse":
            xs += [a["cx"] - a["rx"] - pad, a["cx"] + a["rx"] + pad]
            ys += [a["cy"] - a["ry"] - pad, a["cy"] + a["ry"] + pad]
        elif tag == "rect":
            xs += [a["x"] - pad, a["x"] + a["width"] + pad]
            ys += [a["y"] - pad, a["y"] + a["height"] + pad]
        elif tag in ("polygon", "polyline"):
            pts = [float(v) for v in re.search(r'points="([^"]+)"', line).group(1).replace(",", " ").split()]
            xs += [v - pad for v in pts[0::2]] + [v + pad for v in pts[0::2]]
            ys += [v - pad for v in pts[1::2]] + [v + pad for v in pts[1::2]]
        else:
            raise ValueError("item drawings use circle, ellipse, rect and polygon only: " + line)
    return min(xs), min(ys), max(xs), max(ys)


def _svg(view, lines):
    x, y, w, h = view
    head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">' % (
        number(x), number(y), number(w), number(h), number(w), number(h))
    return "\n".join([head] + ["  " + s for s in lines] + ["</svg>"]) + "\n"


def _placed(lines, dx, dy, scale):
    at = "translate(%s %s) scale(%s)" % (number(dx), number(dy), "%.3f" % scale)
    return ['<g transform="%s">' % at] + ["  " + s for s in lines] + ["</g>"]


def icon_fit(k, lines):
    """Scale and offset that put the drawing in the middle of its tile, as large as the tile allows."""
    x0, y0, x1, y1 = bbox(lines)
    box = ICON_BOX - 6 if k in COUNTED else ICON_BOX
    s = min(box / (x1 - x0), box / (y1 - y0), ICON_MAX_SCALE)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    shift = 3 if k in COUNTED else 0  # down and left, out of the badge's corner
    return s, -cx * s - shift, -cy * s + shift


def icon(k, lines):
    s, dx, dy = icon_fit(k, lines)
    return _svg((-26, -26, 52, 52), TILE_FRAMES + _placed(lines, dx, dy, s))


def jug_band(k_lines, cls):
    s, dx, dy = icon_fit(JUG, k_lines)
    top, h = JUG_BANDS[cls]
    x, y, w = JUG_BAND_X * s + dx, top * s + dy, JUG_BAND_W * s
    rect = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        number(x), number(y), number(w), number(h * s), JUG_WATER)
    return _svg((math.floor(x), math.floor(y), math.ceil(w) + 1, math.ceil(h * s) + 1), [rect])


def lying(lines, f):
    """The item lying in the world: its tap area (a tile of `f` tiles), a shadow beneath, the drawing."""
    u = 52 * f
    half_w, half_h = math.ceil(34 * f), math.ceil(26 * f)
    out = ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#000000" fill-opacity="0"/>' % (
               number(-u / 2), number(-u / 2), number(u), number(u), number(u * 0.14)),
           '<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="#000000" fill-opacity="0.22"/>' % (
               number(20.28 * f), number(16.12 * f), number(3.12 * f))]
    out += _placed(lines, 0, 4.165 * f, 1.18 * f)
    return _svg((-half_w, -half_h, 2 * half_w, 2 * half_h), out)


def used(lines):
    x0, y0, x1, y1 = bbox(lines)
    s = min(USED_BOX / (x1 - x0), USED_BOX / (y1 - y0))
    disc = '<circle cx="16" cy="16" r="15" fill="#fff4d6" fill-opacity="0.851"/>'
    return _svg((1, 1, 30, 30), [disc] + _placed(lines, 16 - (x0 + x1) / 2 * s, 16 - (y0 + y1) / 2 * s, s))


# What goes into the close-ups of the items: item -> (picture, its view box, scale, where the drawing's
# centre lies). The clock's hand lies with its pivot on the clock's arbor.
CLOSEUP_PARTS = {
    4: ("AfterGear", (-29, -29, 58, 58), 1.765, 0),
    60: ("AfterHand", (-15, -78, 30, 93), 2.94, -30),
    54: ("AfterKey", (-29, -14, 58, 28), 1.765, 0),
    22: ("BlackPlace", (-24, -18, 48, 38), 1.765, 0.75),
}


def closeup_part(lines, view, s, y):
    return _svg(view, _placed(lines, 0, y - CENTRE_Y * s, s))


def product(lines):
    glow = ['<circle cx="0" cy="0" r="52" fill="#fff2a8" fill-opacity="0.549"/>',
            '<circle cx="0" cy="0" r="40" fill="#fff2a8" fill-opacity="0.600"/>']
    return _svg((-80, -52, 160, 115), glow + _placed(lines, 0, -2 * CENTRE_Y, 2.0))


def names():
    return {int(k): v for k, v in json.load(open(MESSAGES))["items"].items()}


def overlay_titles(text):
    """The item close-up card with each frame's title the name of the item it shows."""
    item_names = names()
    for frame, item, _ in inventory_lib.CLOSEUPS:
        text = re.sub(r'(<g data-frames="%d">\n\s*<text [^>]*>)[^<]*(</text>)' % frame,
                      lambda m: m.group(1) + item_names[item] + m.group(2), text)
    return text


def pictures():
    """Path -> text of every picture written from the drawings."""
    d = drawings()
    missing = [k for k in range(1, inventory_lib.ITEMS + 1) if not d.get(k)]
    if missing:
        sys.exit("item_pictures: FlyingItem.svg draws no item %s" % ", ".join(map(str, missing)))
    out = {}
    for k in range(1, inventory_lib.ITEMS + 1):
        out[os.path.join(ART, "items", "Icon%d.svg" % k)] = icon(k, d[k])
    for k, f in LYING.items():
        out[os.path.join(ART, "items", "LyingItem%d.svg" % k)] = lying(d[k], f)
    for k in REWARDS:
        out[os.path.join(ART, "puzzles", "Reward%d.svg" % k)] = lying(d[k], 1.3)
    for k in VIEW_ITEMS:
        out[os.path.join(ART, "views", "ViewItem%d.svg" % k)] = lying(d[k], 0.91)
    for k in USED:
        out[os.path.join(ART, "views", "UsedItem%d.svg" % k)] = used(d[k])
    for k in PRODUCTS:
        out[os.path.join(ART, "items", "Product%d.svg" % k)] = product(d[k])
    for cls in JUG_BANDS:
        out[os.path.join(ART, "items", cls + ".svg")] = jug_band(d[JUG], cls)
    for k, (cls, view, s, y) in CLOSEUP_PARTS.items():
        out[os.path.join(ART, "items", cls + ".svg")] = closeup_part(d[k], view, s, y)
    out[OVERLAY] = overlay_titles(open(OVERLAY).read())
    return out


def main():
    generated_files.main(__doc__.split("\n")[0], "item_pictures", pictures, "the drawings in FlyingItem.svg")


if __name__ == "__main__":
    main()
