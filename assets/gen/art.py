"""Pictures of every symbol: flat vector shapes in each clip's own coordinates.

pictures(name, symbol) returns the list of shapes for a symbol, or None when the symbol has none yet.
A shape is a dict: one of rect/round/ellipse ([x, y, w, h]), poly/line ([x1, y1, x2, y2, ...]),
text (a label, with box) or field (the clip's own text, a box); fill/stroke "#rrggbb[aa]", width,
size, bold, align, and frames (N or [from, to]) for pictures of some frames only.

Style: flat fills, hardly any outlines (strokes are the costly part of drawing), one palette per scene.
Scenes keep the bottom 90 px (under the inventory strip) plain and the edges around y 170-250 free for
the arrows.
"""
import colorsys
import math
import random

W, H = 800, 480
STRIP_Y = 390
INK = "#1f2233"      # dark text and chevrons
CREAM = "#fff4d6"
GOLD = "#f5c542"
UI_GREEN, UI_BLUE, UI_RED, UI_PURPLE, UI_GREY = "#3c9d5d", "#3a7bbf", "#c0483f", "#7b52ab", "#5b5f6e"


# --- colours --------------------------------------------------------------------------------------

def _rgb(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def _hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    (r1, g1, b1), (r2, g2, b2) = _rgb(a), _rgb(b)
    return _hex(r1 + (r2 - r1) * t, g1 + (g2 - g1) * t, b1 + (b2 - b1) * t)


def dark(c, t=0.25):
    return mix(c, "#000000", t)


def light(c, t=0.25):
    return mix(c, "#ffffff", t)


def alpha(c, a):
    return c[:7] + "%02x" % int(round(a * 255))


# --- shape constructors ---------------------------------------------------------------------------

def rect(x, y, w, h, fill, **kw):
    return {"rect": [x, y, w, h], "fill": fill, **kw}


def rnd(x, y, w, h, r, fill, **kw):
    return {"round": [x, y, w, h], "r": r, "fill": fill, **kw}


def ell(x, y, w, h, fill, **kw):
    return {"ellipse": [x, y, w, h], "fill": fill, **kw}


def circle(cx, cy, r, fill, **kw):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, **kw)


def poly(points, fill, **kw):
    return {"poly": list(points), "fill": fill, **kw}


def line(points, stroke, width=2, **kw):
    return {"line": list(points), "stroke": stroke, "width": width, **kw}


def text(label, x, y, w, size, fill, bold=False, align="center", **kw):
    """A label whose box is one line high, its top at y."""
    return {"text": label, "box": [x, y, w, round(size * 1.3)], "size": size, "bold": bold, "align": align,
            "fill": fill, **kw}


def bar(x1, y1, x2, y2, thick, fill):
    """A straight bar of some thickness between two points, as a polygon (cheaper than a wide line)."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1
    ox, oy = -dy / n * thick / 2, dx / n * thick / 2
    return poly([x1 + ox, y1 + oy, x2 + ox, y2 + oy, x2 - ox, y2 - oy, x1 - ox, y1 - oy], fill)


def regular(cx, cy, r, n, fill, turn=-90):
    pts = []
    for k in range(n):
        a = math.radians(turn + 360 * k / n)
        pts += [round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)]
    return poly(pts, fill)


def star(cx, cy, r, fill, points=5, inner=0.45):
    pts = []
    for k in range(points * 2):
        a = math.radians(-90 + 180 * k / points)
        rr = r if k % 2 == 0 else r * inner
        pts += [round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)]
    return poly(pts, fill)


def on_frames(shapes, frames):
    return [{**s, "frames": frames} for s in shapes]


# --- scene palettes -------------------------------------------------------------------------------
# wall, floor, trim (frames, wood, stone), accent (the scene's signature colour), tag (label pill).

PALETTES = {
    "main": {"title": "Main hall", "wall": "#34426b", "floor": "#5b4433", "trim": "#c9a24e",
             "accent": "#8c2f3c", "tag": "#1e2742"},
    "f1": {"title": "Library", "wall": "#2f5240", "floor": "#5a3b28", "trim": "#6e4526",
           "accent": "#c9a94e", "tag": "#1a3024"},
    "f2": {"title": "Gallery", "wall": "#674673", "floor": "#8a6446", "trim": "#d8b25a",
           "accent": "#f0e6d0", "tag": "#3a2342"},
    "f3": {"title": "Workshop", "wall": "#c27a3a", "floor": "#5e5148", "trim": "#7a4a24",
           "accent": "#4a5a66", "tag": "#5a3415"},
    "f4": {"title": "Observatory", "wall": "#1d4452", "floor": "#2a3340", "trim": "#8fb3bf",
           "accent": "#0b1530", "tag": "#0e2630"},
    "f5": {"title": "Chapel", "wall": "#7a2c3b", "floor": "#6b5a55", "trim": "#a99b90",
           "accent": "#e8b84a", "tag": "#441520"},
    "f6": {"title": "Cellar", "wall": "#55583a", "floor": "#3a3a2a", "trim": "#7a4e2a",
           "accent": "#e0a640", "tag": "#2c2e1c"},
    "f7": {"title": "Stable", "wall": "#8a4330", "floor": "#cfae58", "trim": "#5e2c1e",
           "accent": "#6fae5a", "tag": "#4a1e14"},
    "f8": {"title": "Study", "wall": "#e3d3ab", "floor": "#5c3a24", "trim": "#7a4a2a",
           "accent": "#2e7a5a", "tag": "#5c3a24"},
    "f9": {"title": "Vault", "wall": "#4a5668", "floor": "#2e333d", "trim": "#8a96a8",
           "accent": "#e0b23c", "tag": "#22283a"},
    "f10": {"title": "Attic", "wall": "#8a7a94", "floor": "#8c6b4a", "trim": "#5e4634",
            "accent": "#f29a4a", "tag": "#3e3046"},
}

BOOK_COLOURS = ["#a8323a", "#2f5f9a", "#d8b04a", "#3f8a5a", "#e6dcc0", "#6a3f8a", "#2f8a8a", "#b8642e"]


# --- motifs shared by the scenes ------------------------------------------------------------------

def scene_tag(p):
    """The scene's name in a small pill at the top centre."""
    return [rnd(315, 10, 170, 32, 16, alpha(p["tag"], 0.85)),
            text(p["title"], 315, 15, 170, 18, CREAM, bold=True)]


def room(p, floor_y):
    """Wall, floor and a skirting board meeting at floor_y; the floor runs on under the strip."""
    return [rect(0, 0, W, floor_y, p["wall"]),
            rect(0, floor_y, W, H - floor_y, p["floor"]),
            rect(0, floor_y - 6, W, 8, dark(p["wall"], 0.35)),
            rect(0, floor_y + 2, W, 10, dark(p["floor"], 0.18))]


def doorway(x, y, trim, lintel=None):
    """The surround of a door hotspot whose top left corner lies at (x, y) (the hotspot is 110 x 170)."""
    lintel = lintel or dark(trim, 0.2)
    return [rect(x - 10, y - 8, 130, 178, trim),
            rect(x - 16, y - 18, 142, 14, lintel),
            rect(x - 4, y + 168, 118, 6, dark(trim, 0.35))]


def glow(cx, cy, rx, ry, colour="#fff3c0", a=0.14):
    return ell(cx - rx, cy - ry, 2 * rx, 2 * ry, alpha(colour, a))


def candle(cx, base_y, h=18, wax="#f4ecd8"):
    return [rect(cx - 4, base_y - h, 8, h, wax),
            ell(cx - 3, base_y - h - 11, 6, 10, "#ffb830"),
            ell(cx - 1.5, base_y - h - 7, 3, 5, "#fff4b0")]


def sconce(cx, y, metal):
    return [glow(cx, y, 34, 30, a=0.12),
            rnd(cx - 6, y + 6, 12, 26, 4, metal),
            rect(cx - 12, y + 14, 24, 5, metal)] + candle(cx, y + 14, 14)


def hanging_lamp(cx, top, cord_len, shade_fill, shade_w=60):
    y = top + cord_len
    return [rect(cx - 1, top, 2, cord_len, "#222222"),
            poly([cx - 14, y, cx + 14, y, cx + shade_w / 2, y + 26, cx - shade_w / 2, y + 26], shade_fill),
            ell(cx - 9, y + 20, 18, 14, "#fff1b0"),
            poly([cx - shade_w / 2, y + 26, cx + shade_w / 2, y + 26, cx + shade_w * 1.3, y + 150,
                  cx - shade_w * 1.3, y + 150], alpha("#fff3c0", 0.10))]


def picture_frame(x, y, w, h, frame_fill, inner_fill, border=10):
    return [rect(x + 4, y + 5, w, h, "#00000033"),
            rect(x, y, w, h, frame_fill),
            rect(x + border, y + border, w - 2 * border, h - 2 * border, inner_fill)]


def bookshelf(x, y, w, h, wood, rows, seed):
    """A cabinet with `rows` shelves of books of random colours and heights (fixed by seed)."""
    rng = random.Random(seed)
    shapes = [rect(x - 6, y - 10, w + 12, 14, dark(wood, 0.15)),
              rect(x, y, w, h, wood),
              rect(x + 10, y + 8, w - 20, h - 16, dark(wood, 0.45))]
    row_h = (h - 16) / rows
    for r in range(rows):
        top = y + 8 + r * row_h
        shelf_y = top + row_h - 8
        shapes.append(rect(x + 10, shelf_y, w - 20, 8, wood))
        bx = x + 14
        while bx < x + w - 30:
            if rng.random() < 0.08:          # a gap with a lying stack
                for k in range(3):
                    shapes.append(rect(bx, shelf_y - 8 * (k + 1), 34 - 4 * k, 8, rng.choice(BOOK_COLOURS)))
                bx += 42
                continue
            bw = rng.randint(13, 24)
            bh = rng.randint(int(row_h * 0.55), int(row_h - 14))
            colour = rng.choice(BOOK_COLOURS)
            shapes.append(rect(bx, shelf_y - bh, bw, bh, colour))
            if bw > 21:                      # a band on the spine of the thick ones
                shapes.append(rect(bx, shelf_y - bh + 6, bw, 3, alpha("#ffffff", 0.35)))
            bx += bw + rng.choice([1, 1, 2, 3])
    return shapes


def window(x, y, w, h, frame_fill, sky, bars=True):
    shapes = [rect(x - 8, y - 8, w + 16, h + 16, frame_fill), rect(x, y, w, h, sky)]
    if bars:
        shapes += [rect(x + w / 2 - 3, y, 6, h, frame_fill), rect(x, y + h / 2 - 3, w, 6, frame_fill)]
    shapes.append(rect(x - 14, y + h + 6, w + 28, 8, dark(frame_fill, 0.2)))
    return shapes


def arched_window(cx, top, w, h, frame_fill, panes, lead="#2a1e24"):
    """A pointed window filled with panes of colour; `panes` is a list of colours cycled over the grid."""
    half = w / 2
    shoulder = top + half

    def outline(inset):
        x0, x1 = cx - half + inset, cx + half - inset
        return [x0, top + h - inset, x0, shoulder, cx, top + inset * 1.6, x1, shoulder, x1, top + h - inset]

    shapes = [poly(outline(-10), frame_fill), poly(outline(0), lead)]
    cols, rows = 3, 5
    cell_w, cell_h = (w - 8) / cols, (h - half - 8) / (rows - 1)
    k = 0
    for r in range(rows - 1):
        for c in range(cols):
            x0 = cx - half + 4 + c * cell_w
            y0 = shoulder + r * cell_h + 4
            shapes.append(rect(x0 + 3, y0 + 3, cell_w - 6, cell_h - 6, panes[k % len(panes)]))
            k += 1
    # the pointed head: three panes under the arch
    shapes.append(poly([cx - half + 7, shoulder, cx, top + 14, cx + half - 7, shoulder], panes[k % len(panes)]))
    shapes.append(circle(cx, shoulder - 6, 12, panes[(k + 2) % len(panes)]))
    return shapes


def barrel_end(cx, cy, r, wood):
    """A barrel lying on its side, seen from its end."""
    return [circle(cx, cy, r, dark(wood, 0.45)), circle(cx, cy, r - 5, wood),
            circle(cx, cy, r - 13, dark(wood, 0.3)), circle(cx, cy, r - 17, light(wood, 0.08)),
            rect(cx - 3, cy - 3, 6, 6, dark(wood, 0.5))]


def barrel_side(x, y, w, h, wood, hoop):
    return [rnd(x, y, w, h, w * 0.3, wood), rect(x + 3, y + h * 0.18, w - 6, 7, hoop),
            rect(x + 3, y + h * 0.8 - 7, w - 6, 7, hoop), rect(x + w * 0.46, y + 4, 4, h - 8, dark(wood, 0.15)),
            ell(x + 4, y - 4, w - 8, 12, dark(wood, 0.3))]


def crate(x, y, w, h, fill, tape=None):
    shapes = [rect(x, y, w, h, fill), rect(x, y, w, 8, dark(fill, 0.15))]
    if tape:
        shapes.append(rect(x + w / 2 - 6, y, 12, h, tape))
    else:
        shapes += [bar(x + 6, y + 12, x + w - 6, y + h - 6, 7, dark(fill, 0.18))]
    return shapes


def hay_bale(x, y, w, h):
    straw = "#e2c25a"
    return [rnd(x, y, w, h, 8, straw), rect(x + w * 0.28, y, 6, h, "#a8842e"), rect(x + w * 0.68, y, 6, h, "#a8842e"),
            rect(x + 6, y + 8, w - 12, 3, "#f2da86"), rect(x + 10, y + h - 14, w - 20, 3, "#c29f44")]


def stars(x, y, w, h, n, seed, colour="#fff8dc"):
    rng = random.Random(seed)
    shapes = []
    for _ in range(n):
        r = rng.choice([1.5, 2, 2, 3])
        shapes.append(circle(round(rng.uniform(x, x + w), 1), round(rng.uniform(y, y + h), 1), r, colour))
    return shapes


# --- backdrops, one per scene ---------------------------------------------------------------------

def backdrop_main(p):
    """Main hall: a great locked front door under a chandelier, a side door on each hand."""
    wall, trim = p["wall"], p["trim"]
    wood = "#5a3422"
    s = room(p, 320)
    s += [rect(0, 0, W, 16, dark(wall, 0.25)), rect(0, 244, W, 6, dark(trim, 0.2)),
          rect(0, 250, W, 70, dark(wall, 0.22))]
    for x in (222, 488):                                           # wainscot panels between the doors
        s.append(rect(x, 262, 90, 46, dark(wall, 0.32)))
    s += [poly([330, 322, 470, 322, 560, 392, 240, 392], p["accent"]),   # rug towards the door
          poly([342, 330, 458, 330, 528, 392, 272, 392], light(p["accent"], 0.12))]
    s += doorway(90, 150, dark(trim, 0.35)) + doorway(600, 150, dark(trim, 0.35))
    # the walls beside the front door are left bare: the hall's cabinets, safes and pictures hang there
    # the front door: an arched stone surround, two leaves, barred and padlocked
    stone = "#7a6a58"
    s += [rect(313, 150, 174, 170, stone), ell(313, 112, 174, 80, stone),
          rect(327, 160, 146, 160, wood), ell(327, 124, 146, 72, wood),
          rect(398, 128, 4, 192, dark(wood, 0.35))]
    for x in (338, 408):
        s += [rect(x, 176, 54, 58, dark(wood, 0.18)), rect(x, 252, 54, 58, dark(wood, 0.18))]
    s += [rect(322, 238, 156, 12, "#3a3d44"), circle(334, 244, 3, "#8a8f99"), circle(466, 244, 3, "#8a8f99"),
          ell(389, 228, 22, 26, GOLD), ell(394, 233, 12, 16, wood), rnd(384, 240, 32, 26, 5, GOLD),
          rect(398, 248, 4, 10, "#3a2a10"), rect(318, 316, 164, 6, dark(stone, 0.3))]
    # chandelier
    s += [glow(400, 74, 90, 44, a=0.10), rect(399, 42, 2, 24, "#3a3020"),
          poly([352, 70, 448, 70, 430, 86, 370, 86], trim), ell(392, 82, 16, 16, trim),
          ell(396, 94, 8, 10, "#f0e0a0")]
    for cx in (358, 379, 400, 421, 442):
        s += candle(cx, 70, 12)
    return s


def backdrop_f1(p):
    """Library: a tall wall of books, a ladder, a rug and the door towards the attic."""
    wood = p["trim"]
    s = room(p, 290)
    s += [rect(0, 0, W, 14, dark(p["wall"], 0.3))]
    for x in range(90, 540, 36):                                   # wallpaper stripes
        s.append(rect(x, 14, 14, 270, light(p["wall"], 0.05)))
    s += bookshelf(92, 50, 438, 236, wood, 3, seed=7)
    s += [bar(440, 290, 488, 60, 8, "#8a5a30"), bar(478, 290, 526, 60, 8, "#8a5a30")]
    for k in range(1, 6):                                          # ladder rungs
        t = k / 6
        s.append(rect(440 + 48 * t + 2, 290 - 230 * t - 2, 38, 5, "#a06a3a"))
    s += [ell(140, 318, 300, 54, "#8a2f2f"), ell(160, 326, 260, 38, p["accent"]), ell(170, 330, 240, 30, "#8a2f2f")]
    s += doorway(560, 120, dark(wood, 0.1))
    s += [rnd(588, 60, 54, 32, 6, wood), circle(615, 76, 11, "#f0e6c8"),      # a wall clock over the door
          rect(614, 68, 2, 9, INK), rect(614, 75, 8, 2, INK)]
    return s


def backdrop_f2(p):
    """Gallery: framed paintings under spotlights, a bench for looking at them."""
    wall, trim = p["wall"], p["trim"]
    s = room(p, 320)
    s += [rect(0, 0, W, 14, dark(wall, 0.3)), rect(0, 56, W, 4, trim), rect(0, 270, W, 50, dark(wall, 0.2))]
    for cx in (170, 400, 630):                                     # spotlights on the rail
        s += [rect(cx - 8, 60, 16, 10, "#2a2a30"),
              poly([cx - 10, 70, cx + 10, 70, cx + 90, 260, cx - 90, 260], alpha("#fff6d8", 0.09))]
    # left: a portrait
    s += picture_frame(110, 100, 120, 150, trim, "#3a5a7a")
    s += [circle(170, 152, 22, "#e0b896"), rect(150, 130, 40, 14, "#5a3a22"),
          poly([128, 240, 212, 240, 200, 186, 140, 186], "#7a2a3a")]
    # centre: a landscape
    s += picture_frame(290, 86, 220, 150, trim, "#8ac4e0")
    s += [circle(462, 122, 14, "#ffe27a"), poly([316, 190, 352, 126, 388, 190], "#e8eef2"),
          poly([300, 226, 300, 188, 340, 172, 384, 182, 420, 204, 420, 226], "#5a9a5a"),
          poly([370, 226, 400, 200, 446, 184, 500, 192, 500, 226], "#3f7a4a")]
    # right: colour blocks
    s += picture_frame(570, 100, 120, 150, trim, "#f0e6d0")
    s += [rect(584, 114, 50, 62, "#d8402e"), rect(640, 114, 36, 30, "#2e5aa8"), rect(640, 150, 36, 86, "#f2c230"),
          rect(584, 182, 50, 54, "#222222"), circle(609, 209, 14, "#f0e6d0")]
    for x in (150, 375, 610):                                      # name plates
        s.append(rect(x, 258 if x != 375 else 244, 40 if x != 375 else 50, 8, p["accent"]))
    # bench
    s += [rnd(300, 300, 200, 18, 6, "#5a2a4a"), rect(312, 318, 10, 28, "#2a1a22"), rect(478, 318, 10, 28, "#2a1a22")]
    for x in (245, 555):                                           # rope posts
        s += [rect(x - 3, 290, 6, 56, GOLD), circle(x, 290, 6, GOLD), ell(x - 12, 342, 24, 8, "#3a2a20")]
    return s


def backdrop_f3(p):
    """Workshop: a pegboard of tools over the workbench, shelves of tins and the door towards the chapel."""
    wall, wood, steel = p["wall"], p["trim"], p["accent"]
    s = room(p, 280)
    s += [rect(0, 0, W, 14, dark(wall, 0.3))]
    for x in range(0, W, 80):                                      # plank seams
        s.append(rect(x, 14, 3, 260, dark(wall, 0.1)))
    # pegboard with tools
    board = "#d8b07a"
    s += [rect(90, 60, 210, 118, board)]
    s += [rect(112, 80, 8, 60, "#8a5a30"), rect(100, 74, 32, 14, steel),                       # hammer
          poly([148, 80, 210, 98, 210, 110, 148, 126], "#aab4bc"), rnd(136, 74, 18, 40, 6, "#b8402e"),  # saw
          rect(226, 84, 8, 66, "#9aa6b0"), circle(230, 82, 9, "#9aa6b0"), circle(230, 84, 4, board),   # wrench
          rect(258, 80, 6, 46, "#c8ccd0"), rnd(252, 122, 18, 36, 6, "#e0a020")]                        # screwdriver
    # workbench
    s += [rect(78, 200, 244, 18, wood), rect(90, 218, 14, 62, dark(wood, 0.2)), rect(296, 218, 14, 62, dark(wood, 0.2)),
          rect(104, 250, 192, 8, dark(wood, 0.2)), rect(240, 182, 44, 18, steel), rect(256, 174, 12, 10, steel),
          rect(110, 186, 70, 14, "#6a8a5a")]
    s += hanging_lamp(200, 14, 10, "#3a4a52", 50)
    s += doorway(330, 110, dark(wood, 0.1))
    # shelves with tins and jars
    for y in (96, 170):
        s.append(rect(480, y, 210, 8, wood))
    tins = [(490, 64, 26, 32, "#4a7ab0"), (522, 74, 22, 22, "#d8402e"), (552, 60, 30, 36, "#9aa6b0"),
            (590, 70, 24, 26, "#e0b030"), (622, 58, 28, 38, "#6a8a5a"), (656, 72, 24, 24, "#b0b8c0"),
            (492, 138, 36, 32, "#7a5a3a"), (536, 144, 22, 26, "#d8402e"), (566, 130, 40, 40, "#4a5a66"),
            (614, 142, 26, 28, "#e0b030"), (648, 136, 34, 34, "#4a7ab0")]
    for x, y, w, h, c in tins:
        s += [rnd(x, y, w, h, 4, c), rect(x, y + 4, w, 4, alpha("#ffffff", 0.3))]
    # toolbox and a gear on the floor
    # the toolbox on the floor is a close-up of the workshop, drawn by its closed look
    s += [regular(660, 258, 22, 8, steel, turn=0), regular(660, 258, 22, 8, steel, turn=22.5),
          circle(660, 258, 8, dark(wall, 0.2))]
    return s


def backdrop_f4(p):
    """Observatory: a dome opening on a starry sky with a crescent moon, a telescope on its tripod."""
    wall, trim, sky = p["wall"], p["trim"], p["accent"]
    s = [rect(0, 0, W, 320, wall), ell(150, 30, 500, 420, dark(trim, 0.3)), ell(162, 42, 476, 396, sky)]
    s += stars(190, 60, 420, 240, 34, seed=11)
    s += [star(250, 110, 8, "#fff8dc"), star(560, 90, 7, "#fff8dc"), star(470, 250, 6, "#fff8dc")]
    s += [circle(520, 140, 32, "#f4eec0"), circle(536, 130, 30, sky)]                      # crescent moon
    s += room(p, 320)[1:] + [rect(0, 300, W, 20, dark(wall, 0.2))]                      # floor and sill over the sky
    for x in (128, 658):                                           # dome ribs
        s.append(rect(x, 20, 14, 300, dark(wall, 0.25)))
    # telescope: tube, eyepiece, mount, tripod
    brass, body = "#c8a04a", "#dfe6ea"
    s += [bar(356, 248, 520, 160, 30, body), bar(500, 171, 540, 150, 36, brass), bar(346, 252, 366, 242, 18, brass),
          circle(392, 232, 14, "#5a6670"), bar(392, 236, 340, 320, 8, "#3a4450"), bar(392, 236, 452, 320, 8, "#3a4450"),
          bar(392, 236, 394, 330, 8, "#3a4450"), ell(300, 322, 200, 22, dark(p["floor"], 0.25))]
    # a star chart and a small orrery on the side walls
    s += [rect(86, 90, 58, 82, "#e8e0c8"), circle(115, 131, 20, "#1d3a66")]
    s += stars(98, 114, 34, 34, 6, seed=3)
    s += [rect(662, 150, 68, 6, dark(wall, 0.3)), rect(680, 142, 32, 8, "#5a6670"), rect(694, 110, 4, 32, "#5a6670"),
          circle(696, 106, 10, GOLD), ell(670, 102, 52, 8, alpha(trim, 0.6)), circle(676, 106, 4, "#c85a3a"),
          circle(718, 102, 3, "#6aa0d0")]
    return s


def backdrop_f5(p):
    """Chapel: a tall stained window over the altar, candles and two rows of pews."""
    wall, stone = p["wall"], p["trim"]
    s = room(p, 320)
    s += [rect(0, 0, W, 14, dark(wall, 0.3))]
    for x in (204, 572):                                           # stone pillars
        s += [rect(x, 14, 24, 306, stone), rect(x - 6, 14, 36, 12, light(stone, 0.1)),
              rect(x - 6, 296, 36, 24, dark(stone, 0.15))]
    panes = ["#d8402e", "#2e6ab8", "#f2c230", "#3f9a5a", "#8a3fa8", "#2e6ab8", "#f2c230", "#d8402e"]
    s += arched_window(400, 56, 124, 186, stone, panes)
    s += [poly([346, 250, 454, 250, 540, 392, 260, 392], alpha("#ffe8a0", 0.10))]          # light on the floor
    for cx in (130, 670):                                          # small side windows
        s += arched_window(cx, 96, 44, 90, stone, ["#2e6ab8", "#f2c230", "#d8402e"])
    # altar with a cloth and candles
    s += [rect(330, 252, 140, 68, light(stone, 0.15)), rect(322, 246, 156, 10, "#f0ece0"),
          rect(388, 246, 24, 52, p["accent"])]
    for cx in (344, 362, 438, 456):
        s += candle(cx, 246, 20)
    s += [glow(400, 230, 100, 40, a=0.10)]
    # pews, seen from the side
    pew = "#5a3424"
    for x in (90, 500):
        s += [rect(x, 262, 210, 12, light(pew, 0.1)), rect(x, 274, 210, 18, pew), rect(x + 6, 292, 10, 30, dark(pew, 0.2)),
              rect(x + 194, 292, 10, 30, dark(pew, 0.2)), rect(x + 10, 330, 200, 12, light(pew, 0.1)),
              rect(x + 10, 342, 200, 16, pew)]
    return s


def backdrop_f6(p):
    """Cellar: a vaulted brick room with stacked barrels, a wine rack and stairs going up."""
    wall, wood = p["wall"], p["trim"]
    s = room(p, 320)
    rng = random.Random(5)
    for r in range(9):                                             # a few bricks standing out
        y = 40 + r * 30
        for k in range(3):
            x = rng.randint(90, 640)
            s.append(rect(x, y, rng.choice([44, 56]), 14, light(wall, 0.08) if k % 2 else dark(wall, 0.12)))
    s += [poly([0, 0, W, 0, W, 60, 640, 24, 400, 12, 160, 24, 0, 60], dark(wall, 0.4))]     # vault
    # stairs climbing to the left wall
    step = dark(wall, 0.3)
    for k in range(6):
        s.append(rect(90 + k * 26, 320 - (k + 1) * 24, 150 - k * 26, 24, step if k % 2 else light(step, 0.06)))
    s += [rect(86, 150, 8, 170, wood)]
    # barrels: a pyramid of ends on the right, two standing on the left of centre
    for cx, cy in ((560, 280), (640, 280), (600, 212), (480, 280)):
        s += barrel_end(cx, cy, 38, "#9a6438")
    s += [rect(440, 316, 240, 6, dark(wood, 0.3))]
    s += barrel_side(286, 216, 70, 104, "#8a5a30", "#3a3a3a") + barrel_side(360, 236, 62, 84, "#9a6438", "#3a3a3a")
    # wine rack on the far right wall top
    s += [rect(264, 60, 150, 110, dark(wood, 0.25))]
    for r in range(3):
        for c in range(5):
            cx, cy = 280 + c * 29, 78 + r * 34
            s += [circle(cx, cy, 11, dark(wall, 0.6)), circle(cx, cy, 7, "#5a1a2a" if (r + c) % 3 else "#2a4a2a")]
    s += hanging_lamp(560, 14, 50, "#2a2a22", 36)
    s += [glow(560, 100, 70, 50, p["accent"], 0.12)]
    return s


def backdrop_f7(p):
    """Stable: plank walls, two stalls with half doors, hay bales and a window on the green fields."""
    wall, dark_wood, field = p["wall"], p["trim"], p["accent"]
    s = room(p, 330)
    for k, x in enumerate(range(0, W, 40)):                        # vertical planks
        s.append(rect(x, 0, 38, 326, wall if k % 2 else dark(wall, 0.08)))
    s += [rect(0, 30, W, 14, dark_wood), rect(0, 0, W, 14, dark(dark_wood, 0.2))]      # beam
    s += window(340, 70, 120, 80, dark_wood, "#9ad0ec")
    s += [ell(340, 112, 80, 34, field), ell(392, 116, 68, 30, dark(field, 0.15)), rect(340, 128, 120, 22, field),
          rect(397, 70, 6, 80, dark_wood), rect(340, 107, 120, 6, dark_wood)]
    # two stalls with X-braced half doors
    for x in (92, 560):
        s += [rect(x, 150, 150, 12, dark_wood), rect(x, 150, 12, 180, dark_wood), rect(x + 138, 150, 12, 180, dark_wood),
              rect(x + 12, 162, 126, 168, dark(wall, 0.35)),
              rect(x + 12, 236, 126, 94, light(dark_wood, 0.15)), bar(x + 18, 240, x + 132, 326, 8, dark_wood),
              bar(x + 132, 240, x + 18, 326, 8, dark_wood), rect(x + 12, 236, 126, 8, dark_wood)]
    s += [rect(92, 130, 36, 18, "#e8dcc0"), rect(620, 130, 36, 18, "#e8dcc0")]                # name boards
    # hay, a lantern and a horseshoe
    s += hay_bale(270, 280, 96, 52) + hay_bale(430, 290, 90, 44) + hay_bale(300, 236, 80, 46)
    s += [rect(528, 54, 2, 40, "#222222"), rnd(518, 94, 22, 30, 5, "#3a3a3a"), ell(522, 100, 14, 18, "#ffd060"),
          glow(529, 108, 40, 34)]
    plank = dark(wall, 0.08)                                       # the plank behind the horseshoe
    s += [ell(244, 78, 32, 38, "#8a8f99"), ell(252, 86, 16, 24, plank), rect(244, 74, 32, 14, plank),
          rect(244, 84, 7, 5, "#8a8f99"), rect(269, 84, 7, 5, "#8a8f99")]
    s += [bar(470, 330, 500, 220, 5, "#8a5a30"), rect(486, 206, 24, 5, "#8a8f99")]          # pitchfork
    for dx in (0, 9, 18):
        s.append(rect(487 + dx, 194, 3, 14, "#8a8f99"))
    return s


def backdrop_f8(p):
    """Study: a desk with a green lamp, a globe on its stand, a window and a framed map."""
    wall, wood, green = p["wall"], p["trim"], p["accent"]
    s = room(p, 320)
    s += [rect(0, 0, W, 14, dark(wall, 0.35)), rect(0, 226, W, 94, dark(wood, 0.05)), rect(0, 222, W, 6, dark(wood, 0.3))]
    for x in range(90, 720, 46):                                   # wallpaper pattern
        for y in (40, 100, 160):
            s.append(regular(x + 20, y, 5, 4, dark(wall, 0.08)))
    s += window(560, 60, 110, 120, wood, "#8ab8d8")
    s += [rect(544, 46, 30, 170, "#8a2a2a"), rect(656, 46, 30, 170, "#8a2a2a"), rect(540, 42, 150, 8, GOLD)]
    # the framed map over the desk is the study's first close-up, drawn by its closed look
    # desk
    s += [rect(180, 226, 260, 16, dark(wood, 0.1)), rect(190, 242, 80, 78, wood), rect(350, 242, 80, 78, wood),
          rect(202, 256, 56, 6, dark(wood, 0.3)), rect(202, 288, 56, 6, dark(wood, 0.3)), rect(362, 256, 56, 6, dark(wood, 0.3)),
          rect(226, 216, 56, 10, "#f4f0e2"), rect(234, 210, 44, 8, "#ffffff")]
    s += [rect(388, 186, 4, 40, GOLD), rect(376, 222, 28, 6, GOLD), rnd(362, 174, 56, 18, 8, green),
          glow(390, 210, 60, 26)]
    s += [rect(316, 206, 10, 20, "#2a2a3a"), rect(320, 196, 2, 12, "#e8e0c0")]               # ink and quill
    # globe on a stand
    s += [rect(520, 310, 60, 8, dark(wood, 0.2)), rect(546, 262, 8, 50, dark(wood, 0.2)), ell(516, 218, 68, 68, GOLD),
          circle(550, 252, 29, "#3a7ab8"), poly([530, 236, 552, 230, 560, 250, 540, 266], "#6aa05a"),
          poly([558, 258, 572, 254, 570, 272, 560, 276], "#6aa05a")]
    s += [ell(140, 334, 360, 50, "#8a2a2a"), ell(160, 342, 320, 34, "#a8423a")]                # rug
    return s


def backdrop_f9(p):
    """Vault: riveted steel walls, a great round safe door, deposit boxes and gold bars."""
    wall, steel, gold = p["wall"], p["trim"], p["accent"]
    s = room(p, 320)
    for x in (80, 260, 540, 720):                                  # panel seams
        s.append(rect(x, 0, 4, 316, dark(wall, 0.25)))
    s += [rect(0, 0, W, 14, dark(wall, 0.35)), rect(0, 150, W, 4, dark(wall, 0.2))]
    for x in (96, 244, 556, 704):
        for y in (30, 134, 170, 296):
            s.append(circle(x, y, 3, light(wall, 0.2)))
    # deposit boxes
    s += [rect(96, 176, 150, 112, dark(wall, 0.3))]
    for r in range(3):
        for c in range(3):
            x, y = 102 + c * 48, 182 + r * 34
            s += [rect(x, y, 42, 28, steel), circle(x + 21, y + 14, 3, dark(wall, 0.3))]
    # the safe door
    s += [circle(400, 176, 124, dark(wall, 0.4)), circle(400, 176, 114, steel), circle(400, 176, 96, light(steel, 0.15)),
          circle(400, 176, 74, steel)]
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        s.append(circle(400 + 105 * math.cos(a), 176 + 105 * math.sin(a), 6, dark(steel, 0.3)))
    for k in range(3):
        a = math.radians(90 + 120 * k)
        s.append(bar(400, 176, 400 + 60 * math.cos(a), 176 + 60 * math.sin(a), 10, "#3a4050"))
        s.append(circle(400 + 60 * math.cos(a), 176 + 60 * math.sin(a), 8, "#3a4050"))
    s += [circle(400, 176, 22, "#3a4050"), circle(400, 176, 12, gold),
          rect(270, 148, 18, 56, dark(steel, 0.3)), rect(266, 158, 26, 10, "#3a4050"), rect(266, 184, 26, 10, "#3a4050")]
    # gold bars, stacked
    for k, (x, y) in enumerate([(574, 294), (616, 294), (658, 294), (595, 272), (637, 272), (616, 250)]):
        s += [poly([x, y + 22, x + 40, y + 22, x + 34, y, x + 6, y], gold),
              poly([x + 6, y, x + 34, y, x + 30, y + 5, x + 10, y + 5], light(gold, 0.3))]
    s += [rect(560, 60, 140, 40, "#22283a"), text("NO ENTRY", 560, 69, 140, 16, "#e05a4a", bold=True)]
    return s


def backdrop_f10(p):
    """Attic: sloping roof beams, a round window on a sunset sky, boxes, a trunk and a dust sheet."""
    wall, beam = p["wall"], p["trim"]
    s = room(p, 320)
    for x in range(0, W, 60):                                      # floor boards show at the top edge only
        s.append(rect(x, 322, 2, 60, dark(p["floor"], 0.2)))
    # the roof slopes down to both sides
    s += [poly([0, 0, 250, 0, 0, 150], dark(wall, 0.35)), poly([800, 0, 550, 0, 800, 150], dark(wall, 0.35)),
          bar(0, 164, 270, -6, 18, beam), bar(800, 164, 530, -6, 18, beam), rect(0, 20, W, 12, beam),
          rect(392, 32, 16, 288, dark(beam, 0.1))]
    # round window with a cross, sunset behind
    s += [circle(400, 130, 62, beam), circle(400, 130, 52, p["accent"]), ell(356, 134, 88, 44, "#f5c86a"),
          circle(400, 140, 18, "#ffe8a0"), rect(348, 126, 104, 8, beam), rect(396, 78, 8, 104, beam)]
    s += [poly([350, 180, 450, 180, 520, 320, 280, 320], alpha("#ffd890", 0.10))]
    # boxes on the left, a trunk and a draped chair on the right
    box = "#c89a5a"
    s += crate(100, 240, 90, 80, box, tape="#e6d2a0") + crate(196, 262, 70, 58, dark(box, 0.08), tape="#e6d2a0")
    s += crate(120, 184, 64, 56, light(box, 0.06), tape="#e6d2a0")
    # the trunk on the right is a close-up of the attic, drawn by its closed look
    s += [poly([666, 320, 670, 220, 692, 200, 712, 214, 708, 320], "#ece6dc"),
          poly([684, 320, 692, 230, 704, 226, 704, 320], "#d6cec2")]
    s += hanging_lamp(470, 32, 40, "#3a3040", 30)
    s += [line([260, 40, 300, 70, 330, 40], "#d8d0e0", 1), line([280, 52, 300, 70], "#d8d0e0", 1)]     # cobweb
    return s


BACKDROPS = {"main": backdrop_main, "f1": backdrop_f1, "f2": backdrop_f2, "f3": backdrop_f3, "f4": backdrop_f4,
             "f5": backdrop_f5, "f6": backdrop_f6, "f7": backdrop_f7, "f8": backdrop_f8, "f9": backdrop_f9,
             "f10": backdrop_f10}


def backdrop(label):
    p = PALETTES[label]
    return BACKDROPS[label](p) + scene_tag(p)


# --- buttons --------------------------------------------------------------------------------------

def button_face(x, y, w, h, fill, r=12):
    """A flat button: a darker lip below the face, a faint sheen on its upper half."""
    return [rnd(x, y + 4, w, h, r, dark(fill, 0.35)), rnd(x, y, w, h, r, fill),
            rnd(x + 4, y + 3, w - 8, h * 0.42, r * 0.7, alpha("#ffffff", 0.12))]


def button(w, h, fill, label, size=22, text_fill="#ffffff"):
    """A labelled button centred on its clip's origin."""
    return button_face(-w / 2, -h / 2, w, h, fill) + [text(label, -w / 2, -size * 0.65, w, size, text_fill, bold=True)]


def corner_button(w, h, fill, label, size=20):
    """A labelled button whose top left corner is its clip's origin."""
    return button_face(0, 0, w, h, fill, 10) + [text(label, 0, h / 2 - size * 0.65, w, size, "#ffffff", bold=True)]


def arrow(direction):
    """A round cream button with a dark chevron; its top left corner is the clip's origin."""
    cx, cy = (30, 40) if direction != "down" else (30, 30)
    r = 29
    shapes = [circle(cx, cy + 3, r + 2, "#00000055"), circle(cx, cy, r + 2, INK), circle(cx, cy, r - 2, CREAM)]
    chevrons = {
        "left": [cx + 6, cy - 16, cx + 14, cy - 8, cx + 1, cy, cx + 14, cy + 8, cx + 6, cy + 16, cx - 14, cy],
        "right": [cx - 6, cy - 16, cx - 14, cy - 8, cx - 1, cy, cx - 14, cy + 8, cx - 6, cy + 16, cx + 14, cy],
        "down": [cx - 16, cy - 6, cx - 8, cy - 14, cx, cy - 1, cx + 8, cy - 14, cx + 16, cy - 6, cx, cy + 14],
    }
    return shapes + [poly(chevrons[direction], INK)]


def menu_button():
    shapes = button_face(0, 0, 52, 40, "#3a3f5a", 10)
    for y in (11, 18, 25):
        shapes.append(rnd(14, y, 24, 4, 2, CREAM))
    return shapes


def speaker(x, y, colour):
    return [rect(x, y + 8, 9, 12, colour), poly([x + 8, y + 8, x + 20, y, x + 20, y + 28, x + 8, y + 20], colour)]


def note(x, y, colour):
    return [ell(x, y + 20, 12, 9, colour), ell(x + 16, y + 16, 12, 9, colour), rect(x + 9, y + 2, 3, 22, colour),
            rect(x + 25, y - 2, 3, 22, colour), poly([x + 9, y + 2, x + 28, y - 2, x + 28, y + 4, x + 9, y + 8], colour)]


def mute_toggle(label, icon):
    """Frame 1 sound on (green), frame 2 off (grey with a red strike-through)."""
    shapes = on_frames(button_face(0, 0, 90, 60, UI_GREEN, 10), 1) + on_frames(button_face(0, 0, 90, 60, UI_GREY, 10), 2)
    shapes += icon(34, 6, "#ffffff")
    shapes += on_frames([bar(28, 34, 64, 4, 5, "#ff5a4a")], 2)
    shapes.append(text(label, 0, 38, 90, 14, "#ffffff", bold=True))
    return shapes


def close_button():
    """A round red cross, drawn up and to the right of the clip's origin so it sits in the panel corner."""
    cx, cy = 56, 14
    return [circle(cx, cy + 3, 20, dark(UI_RED, 0.35)), circle(cx, cy, 20, UI_RED),
            bar(cx - 8, cy - 8, cx + 8, cy + 8, 5, "#ffffff"), bar(cx + 8, cy - 8, cx - 8, cy + 8, 5, "#ffffff")]


def continue_button():
    w, h = 220, 56
    return (on_frames(button_face(-w / 2, -h / 2, w, h, "#4a4d5a"), 1)
            + on_frames([text("Continue", -w / 2, -20, w, 20, "#8d909c", bold=True),
                         text("nothing to continue", -w / 2, 4, w, 12, "#9a9dab")], 1)
            + on_frames(button_face(-w / 2, -h / 2, w, h, UI_BLUE), 2)
            + on_frames([text("Continue", -w / 2, -14, w, 22, "#ffffff", bold=True)], 2))


# --- pages ----------------------------------------------------------------------------------------

def night_sky(top="#141a33", bottom="#2a2f5a"):
    bands = 6
    return [rect(0, H * k / bands, W, H / bands + 1, mix(top, bottom, k / (bands - 1))) for k in range(bands)]


def door_row(y, scale=1.0):
    """Eleven small doors, one in each scene's colour."""
    shapes, w, gap = [], 30 * scale, 12 * scale
    x = (W - 11 * w - 10 * gap) / 2
    for label in BACKDROPS:
        c = PALETTES[label]["wall"] if label != "f8" else "#c8b488"
        shapes += [rect(x - 3, y - 3, w + 6, 46 * scale + 3, dark(c, 0.45)), ell(x - 3, y - 14 * scale, w + 6, 24 * scale,
                                                                                  dark(c, 0.45)),
                   rect(x, y, w, 46 * scale, c), ell(x, y - 11 * scale, w, 22 * scale, c),
                   circle(x + w - 7 * scale, y + 26 * scale, 2.5 * scale, GOLD)]
        x += w + gap
    return shapes


def title(y, size=52):
    return [text("Eleven Rooms", 3, y + 4, W, size, "#00000066", bold=True), text("Eleven Rooms", 0, y, W, size, GOLD, bold=True)]


def loader():
    return (night_sky() + stars(0, 0, W, 150, 30, seed=21) + title(110, 48) + door_row(200, 0.8)
            + [text("Loading...", 0, 290, W, 18, "#c8cce0"),
               rnd(240, 322, 320, 32, 10, "#0c0f1e"), rnd(246, 328, 308, 20, 6, "#2a2f4a")])


def play_page():
    hill = "#1a2a2a"
    return (night_sky() + stars(0, 0, W, 240, 40, seed=2)
            + [glow(96, 92, 60, 60, "#f4eec0", 0.08), circle(96, 92, 32, "#f4eec0")]
            + [ell(-100, 380, 560, 200, hill), ell(380, 396, 560, 200, dark(hill, 0.15)), rect(0, 450, W, 30, dark(hill, 0.2))]
            + title(40, 56) + [text("An escape adventure", 0, 112, W, 20, "#c8cce0")]
            + door_row(180, 0.9))


def how_to_line(y, icon, label):
    return icon(110, y) + [text(label, 150, y - 11, 560, 18, "#f0f0f6", align="left")]


def _icon_arrow(x, y):
    return [circle(x, y, 14, CREAM), poly([x + 3, y - 8, x + 7, y - 4, x, y, x + 7, y + 4, x + 3, y + 8, x - 7, y], INK)]


def _icon_look(x, y):
    return [circle(x - 3, y - 3, 11, "#9ad0ec"), circle(x - 3, y - 3, 7, "#2a3050"), bar(x + 4, y + 4, x + 12, y + 12, 5, "#9ad0ec")]


def _icon_take(x, y):
    return [rnd(x - 12, y - 12, 24, 24, 5, "#e07a3a"), rect(x - 12, y - 3, 24, 6, GOLD)]


def _icon_use(x, y):
    return [rnd(x - 14, y - 14, 28, 28, 6, GOLD), rnd(x - 10, y - 10, 20, 20, 4, "#3a3f5a"), circle(x, y, 5, "#7ad07a")]


def _icon_menu(x, y):
    return [rnd(x - 14, y - 12, 28, 24, 6, "#3a3f5a")] + [rect(x - 8, y - 7 + 6 * k, 16, 3, CREAM) for k in range(3)]


def _icon_clock(x, y):
    return [circle(x, y, 13, CREAM), rect(x - 1, y - 9, 2, 10, INK), rect(x - 1, y - 1, 8, 2, INK)]


def instruction_page():
    lines = [(_icon_arrow, "Tap an arrow to move to the next room."),
             (_icon_look, "Tap a place in a room to look closer."),
             (_icon_take, "Tap an item to pick it up."),
             (_icon_use, "Select an item in the strip, then tap where to use it."),
             (_icon_menu, "The menu button turns music and sounds on or off."),
             (_icon_clock, "The clock shows your time; the score waits at the end.")]
    shapes = night_sky() + stars(0, 0, W, 80, 16, seed=9)
    shapes += [text("How to play", 0, 26, W, 34, GOLD, bold=True),
               rnd(64, 106, 672, 276, 18, "#00000055"), rnd(60, 100, 672, 276, 18, "#2c3258"),
               rnd(60, 100, 672, 6, 3, GOLD)]
    for k, (icon, label) in enumerate(lines):
        shapes += how_to_line(140 + k * 43, icon, label)
    return shapes


def final_page():
    shapes = night_sky("#143a2a", "#1e5a3e")
    rng = random.Random(15)
    confetti = ["#f5c542", "#e05a4a", "#5aa8e0", "#8ae07a", "#e07ad0"]
    for _ in range(40):                                            # confetti around the edges
        x = rng.choice([rng.uniform(10, 230), rng.uniform(570, 790)])
        y = rng.uniform(10, 400)
        shapes.append(bar(x, y, x + rng.uniform(-6, 6), y + 10, 5, rng.choice(confetti)))
    shapes += door_row(414)
    shapes += [text("You escaped!", 3, 64, W, 48, "#00000066", bold=True), text("You escaped!", 0, 60, W, 48, GOLD, bold=True),
               text("Score", 250, 164, 300, 22, "#d8f0e0", bold=True),
               rnd(250, 196, 300, 68, 16, "#0c2a1c"), rnd(254, 200, 292, 60, 13, "#174a32")]
    return shapes


# --- notices, menu, strip -------------------------------------------------------------------------

def menu_panel():
    return [rect(0, 0, W, H, "#000000aa"),
            rnd(204, 106, 400, 280, 18, "#00000066"), rnd(200, 100, 400, 280, 18, "#2c3258"),
            rnd(200, 100, 400, 60, 18, "#3a4170"), rect(200, 140, 400, 20, "#3a4170"),
            text("Menu", 200, 112, 400, 28, GOLD, bold=True),
            text("Sound", 200, 172, 400, 16, "#c8cce0")]


def no_network():
    return [rect(0, 0, W, H, "#000000cc"),
            rnd(204, 126, 400, 240, 18, "#00000066"), rnd(200, 120, 400, 240, 18, "#3a2a36"),
            # a signal fan with a cross over it
            circle(400, 178, 30, "#5a4a58"), circle(400, 178, 21, "#3a2a36"), circle(400, 178, 12, "#5a4a58"),
            rect(370, 178, 60, 32, "#3a2a36"), circle(400, 180, 5, "#5a4a58"),
            bar(382, 152, 418, 188, 5, "#e05a4a"), bar(418, 152, 382, 188, 5, "#e05a4a"),
            text("No network connection", 200, 206, 400, 24, "#ffffff", bold=True),
            text("The game waits here until you are back online.", 200, 242, 400, 15, "#d8c8d4")]


def clock_panel():
    return [rnd(0, 0, 104, 32, 10, "#1a1d2ecc"), circle(17, 16, 9, CREAM), rect(16, 9, 2, 8, INK), rect(16, 15, 6, 2, INK)]


def slot_frame():
    return [rnd(-34, -34, 68, 68, 10, "#3a3f52", frames=1), rnd(-31, -31, 62, 62, 8, "#252836", frames=1),
            rnd(-36, -36, 72, 72, 12, GOLD, frames=2), rnd(-31, -31, 62, 62, 8, "#4a4226", frames=2)]


ICON_SHAPES = ["circle", "square", "diamond", "triangle", "hexagon", "star"]


def icon(k):
    """Placeholder item art: a coloured shape, different for each number, with the number on it."""
    hue = (k * 0.618034) % 1.0
    r, g, b = colorsys.hls_to_rgb(hue, 0.45, 0.6)
    fill = _hex(r * 255, g * 255, b * 255)
    kind = ICON_SHAPES[k % len(ICON_SHAPES)]
    body = {"circle": circle(0, 0, 25, fill), "square": rnd(-23, -23, 46, 46, 8, fill),
            "diamond": poly([0, -28, 28, 0, 0, 28, -28, 0], fill), "triangle": poly([0, -27, 28, 22, -28, 22], fill),
            "hexagon": regular(0, 0, 27, 6, fill, turn=0), "star": star(0, 0, 29, fill, inner=0.6)}[kind]
    return [circle(0, 0, 30, alpha("#fff2a8", 0.5), frames=2), body,
            text(str(k), -30, -9 if kind != "triangle" else -4, 60, 15, "#ffffff", bold=True)]


FIXED = {
    "Symbol1copy18_27": loader(),
    "LoaderBar": [rect(0, 0, 300, 16, GOLD), rect(0, 0, 300, 5, light(GOLD, 0.4))],
    "PlayPageArt": play_page(),
    "InstructionArt": instruction_page(),
    "FinalArt": final_page(),
    "PlayButton": button(220, 64, UI_GREEN, "Play", 26),
    "ContinueButton": continue_button(),
    "NextButton": button(160, 56, UI_GREEN, "Next"),
    "AgainButton": button(220, 64, UI_GREEN, "Play again"),
    "RateButton": corner_button(120, 36, "#b07a2e", "Rate us", 16),
    "ScoreText": [{"field": [0, 6, 300, 48], "size": 40, "bold": True, "align": "center", "fill": "#ffffff"}],
    "SaveNoteText": [{"field": [-320, 0, 640, 24], "size": 17, "align": "center", "fill": "#f5e6c8"}],
    "DoorHotspot": [rect(0, 0, 110, 170, "#3a2416"), rect(8, 8, 94, 162, "#8a5a34"),
                    rect(18, 20, 74, 56, "#7a4e2c"), rect(18, 90, 74, 68, "#7a4e2c"),
                    rect(8, 8, 94, 5, "#a06a40"), circle(88, 96, 6, GOLD), rect(84, 100, 8, 4, dark(GOLD, 0.3))],
    "ClockPanel": clock_panel(),
    "ClockText": [{"field": [20, 0, 74, 24], "size": 20, "bold": True, "align": "left", "fill": "#ffffff"}],
    "CountdownText": [{"field": [0, 0, 60, 24], "size": 18, "fill": "#ffffff"}],
    "ArrowLeft": arrow("left"),
    "ArrowRight": arrow("right"),
    "ArrowDown": arrow("down"),
    "WalkButton": corner_button(56, 40, UI_PURPLE, "?", 22),
    "Symbol2copy40_681": [rect(150, 100, 500, 260, "#222222ee")],
    "MenuButton": menu_button(),
    "NoticeText": [],
    "MenuPanel": menu_panel(),
    "MusicToggle": mute_toggle("Music", note),
    "EffectsToggle": mute_toggle("Sounds", speaker),
    "sytrhuj_688": close_button(),
    "Curtain": [rect(0, 0, W, H, "#000000")],
    "Symbol6copy11_690": [],
    "Symbol407copy_494": [rect(0, 0, W, 90, "#161822"), rect(0, 0, W, 3, "#3a3f5a")],
    "PanelContent": [],
    "SlotFrame": slot_frame(),
    "Symbol1copy96_35": no_network(),
    "OkButton": corner_button(100, 44, UI_RED, "Quit", 20),
    "Symbol70copy2_29": [],
}


def pictures(name, symbol):
    if name in FIXED:
        return FIXED[name]
    if name.startswith("Backdrop_"):
        return backdrop(name[len("Backdrop_"):])
    if name.startswith("Icon"):
        return icon(int(name[4:]))
    # Clips with no picture of their own (holders, timeline-only clips).
    return []
