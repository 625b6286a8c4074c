"""Pictures of the puzzles: closed looks, inner close-ups, the faces' pieces (buttons, lights, tiles,
cells, dials), the success openings and the clue cards. Same shape dicts as world_art.py; every piece
shows its state plainly (pressed, lit, selected by the game's glow, a legible symbol)."""
import math

from art import CREAM, GOLD, INK, alpha, circle, dark, ell, light, line, on_frames, poly, rect, regular, rnd, star, \
    text
import world_art as wa

STEEL, BRASS, WOOD, STONE = "#a9b2c0", "#d8b25a", "#8a5a34", "#8f8a80"
BOX_W, BOX_H = 112, 92
# One colour and one sign per number: buttons, tiles and dial symbols are told apart by both.
COLOURS = ["#d2463c", "#3d7fd6", "#3fa35c", "#f2c42e", "#8d5bc4", "#e8832f", "#2f9a9a", "#c8559a", "#7a8a3a",
           "#5a6a8a"]
NAMES = ["Circle", "Square", "Triangle", "Star", "Diamond", "Hexagon", "Cross", "Ring", "Arrow", "Moon"]


def sign(k, cx, cy, r, fill=None):
    """Sign k (1-based): a distinct shape in a distinct colour."""
    f = fill or COLOURS[(k - 1) % len(COLOURS)]
    kind = (k - 1) % len(NAMES)
    if kind == 0:
        return [circle(cx, cy, r, f)]
    if kind == 1:
        return [rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, f)]
    if kind == 2:
        return [poly([cx, cy - r, cx + r, cy + r * 0.8, cx - r, cy + r * 0.8], f)]
    if kind == 3:
        return [star(cx, cy, r * 1.1, f)]
    if kind == 4:
        return [poly([cx, cy - r * 1.1, cx + r * 0.8, cy, cx, cy + r * 1.1, cx - r * 0.8, cy], f)]
    if kind == 5:
        return [regular(cx, cy, r, 6, f, turn=0)]
    if kind == 6:
        return [rect(cx - r * 0.3, cy - r, r * 0.6, r * 2, f), rect(cx - r, cy - r * 0.3, r * 2, r * 0.6, f)]
    if kind == 7:
        return [circle(cx, cy, r, f), circle(cx, cy, r * 0.5, CREAM)]
    if kind == 8:
        return [poly([cx, cy - r, cx + r, cy, cx + r * 0.4, cy, cx + r * 0.4, cy + r, cx - r * 0.4, cy + r,
                      cx - r * 0.4, cy, cx - r, cy], f)]
    return [circle(cx, cy, r, f), circle(cx + r * 0.45, cy - r * 0.3, r * 0.8, CREAM)]


def plate(fill, caption, glyph):
    return [rnd(4, 6, BOX_W, BOX_H - 2, 12, "#00000044"), rnd(0, 0, BOX_W, BOX_H - 4, 12, fill),
            rnd(5, 5, BOX_W - 10, BOX_H - 14, 9, light(fill, 0.15))] + glyph + [
        text(caption, 0, BOX_H - 24, BOX_W, 12, INK, bold=True)]


# --- closed looks (the opener's picture) and solved looks ---------------------------------------------

def closed(cls):
    if cls == "Symbol65_161":
        # the lid carries the order to press the signs in, engraved left to right
        import puzzles_lib as pl
        g = [rnd(6, 8, BOX_W - 12, 40, 6, dark(STEEL, 0.35))]
        for i, k in enumerate(pl.SEVEN_ORDER):
            g += sign(k, 14 + i * 14, 28, 6)
        g += [circle(20 + i * 12, 60, 4, "#c0483f") for i in range(7)]
        return plate(STEEL, "Button box", g)
    if cls == "Symbol71_285":
        return plate(INK, "Gem box", [circle(22 + (k % 4) * 22, 24 + (k // 4) * 22, 8, COLOURS[k]) for k in range(8)])
    if cls == "Symbol57_262":
        return plate(WOOD, "Picture tiles", [rect(14 + (i % 3) * 30, 10 + (i // 3) * 26, 26, 22, COLOURS[i]) for i in range(5)])
    if cls == "Symbol75_127":
        return plate(CREAM, "Triangles", [poly([30, 14, 50, 50, 10, 50], COLOURS[0]), poly([82, 14, 102, 50, 62, 50], COLOURS[1])])
    if cls == "Symbol91_935":
        g = [rect(18 + c * 20, 8 + r * 14, 16, 11, "#5a4a6a") for c in range(4) for r in range(4)]
        return plate(CREAM, "Token maze", g + [circle(26, 13, 5, GOLD)])
    if cls in ("Symbol69_83", "Symbol81_862"):
        n = 5 if cls == "Symbol69_83" else 4
        w = (BOX_W - 16) / n
        g = [rnd(8 + i * w, 18, w - 4, 34, 5, INK) for i in range(n)]
        g += [circle(8 + i * w + (w - 4) / 2, 35, 6, CREAM) for i in range(n)]
        return plate(STEEL, "Dial lock", g)
    # Symbol82_850: a tablet with four round seats
    return plate(STONE, "Four seals", [circle(22 + i * 24, 36, 10, dark(STONE, 0.45)) for i in range(4)])


def solved(cls, frame):
    """The thing standing open, its reward (if any) lying in it."""
    inner = dark(WOOD, 0.4)
    shapes = [rnd(4, 6, BOX_W, BOX_H - 2, 12, "#00000044"), rnd(0, 0, BOX_W, BOX_H - 4, 12, STEEL if "6" in cls[:8] else WOOD),
              rnd(8, 8, BOX_W - 16, BOX_H - 22, 8, inner), rect(0, -14, BOX_W, 12, light(WOOD, 0.2)),
              text("Open", 0, BOX_H - 24, BOX_W, 12, CREAM, bold=True)]
    return on_frames(shapes, frame)


def placed_mark():
    """On the closed maze: the token already sits in its start cell."""
    return [circle(18, 5, 7, GOLD), circle(18, 5, 3, "#fff6c0")]


def reward(k):
    return wa.item_picture(k)


# --- the inner close-up --------------------------------------------------------------------------------

def inner_panel(ox, oy, frames):
    x, y, w, h = ox, oy, wa.PANEL[2], wa.PANEL[3]
    return on_frames([rnd(x, y, w, h, 14, "#2e3440"), rnd(x + 10, y + 10, w - 20, h - 20, 10, "#3b4252")], frames)


def opening(cls):
    """The success: a lid lifting off the close-up, in the panel's coordinates."""
    w, h = wa.PANEL[2], wa.PANEL[3]
    return [rnd(0, 0, w, h, 14, alpha("#f5c542", 0.35)), rnd(w / 2 - 150, h / 2 - 40, 300, 80, 20, GOLD),
            text("Solved!", w / 2 - 150, h / 2 - 20, 300, 30, INK, bold=True)]


# --- sockets ----------------------------------------------------------------------------------------------

def socket_slot(i, n):
    """Offset of the i-th item's seat in the socket."""
    return 40 + i * (240 / max(n, 1)) + 30, 95


def socket(cls, items):
    n = len(items)
    w = 240 / max(n, 1)
    shapes = [rnd(0, 0, 320, 190, 18, dark(STONE, 0.3)), rnd(8, 8, 304, 174, 14, STONE),
              text("Place the pieces here" if n > 1 else "Place the piece here", 0, 16, 320, 16, CREAM, bold=True)]
    for i in range(n):
        cx = 40 + i * w + 30
        shapes += [circle(cx, 95, 30, dark(STONE, 0.5)), circle(cx, 95, 24, dark(STONE, 0.65))]
    return shapes


def placed_item(k):
    return [circle(0, 0, 28, alpha(CREAM, 0.9))] + [wa._scaled(s, 0.8) for s in wa.item_picture(k)]


# --- seven buttons --------------------------------------------------------------------------------------

def button_plate(positions):
    import puzzles_lib as pl
    shapes = [rnd(40, 60, 560, 200, 16, dark(STEEL, 0.45)), rnd(48, 68, 544, 184, 12, dark(STEEL, 0.2)),
              text("Press the signs in the order on the lid", 40, 24, 560, 16, CREAM, bold=True)]
    for k, (px, py) in enumerate(positions, start=1):
        shapes += [circle(px, py - 78, 20, CREAM)] + sign(k, px, py - 78, 13)
    return shapes


def push_button():
    """Frame 1 raised; the press stretch (2..10) sinks it and rests pressed; the release (11..20) rises."""
    def cap(dy, fill, frames):
        return on_frames([circle(0, 6, 28, "#00000055"), circle(0, dy, 28, dark(fill, 0.3)), circle(0, dy - 3, 24, fill),
                          ell(-14, dy - 20, 16, 10, alpha("#ffffff", 0.45))], frames)
    raised, pressed = "#e05a4a", "#8a2a22"
    return ([circle(0, 4, 34, "#2a2e3a")] + cap(-6, raised, 1) + cap(-6, raised, [18, 20]) + cap(-2, raised, [2, 4]) +
            cap(-2, raised, [15, 17]) + cap(3, pressed, [5, 14]))


# --- eleven lights --------------------------------------------------------------------------------------

def light_position(k, n):
    """The lamps stand in a ring, lamp 1 at the top and the others clockwise, as on the card of item 25."""
    a = math.radians(-90 + (k - 1) * 360 / n)
    return 250 + 110 * math.cos(a), -150 + 110 * math.sin(a)


def lights_board(n):
    shapes = [circle(250, -150, 150, alpha("#0b1530", 0.75)), circle(250, -150, 138, alpha("#1d2a50", 0.8)),
              star(250, -150, 30, alpha(GOLD, 0.5))]
    return shapes


def lamp():
    base = [circle(0, 0, 20, "#2a2f40"), circle(0, 0, 16, "#5b5f6e"), ell(-9, -12, 10, 7, alpha("#ffffff", 0.3))]
    flash = [circle(0, 0, 24, alpha("#ffe27a", 0.5)), circle(0, 0, 16, "#fff2a8")]
    lit = [circle(0, 0, 22, alpha("#ffe27a", 0.45)), circle(0, 0, 16, "#ffd23a"), ell(-9, -12, 10, 7, alpha("#ffffff", 0.6))]
    return base + on_frames(flash, [2, 4]) + on_frames(flash, [7, 9]) + on_frames(lit, [11, 13])


# --- watch and repeat -----------------------------------------------------------------------------------

def watch_piece(k):
    c = COLOURS[k - 1]
    return [rnd(-26, -24, 52, 52, 10, "#00000055"), rnd(-26, -26, 52, 52, 10, dark(c, 0.3)),
            regular(0, 0, 20, 6, c, turn=0), ell(-10, -14, 12, 8, alpha("#ffffff", 0.5))]


def watch_banner():
    return [rnd(0, 0, 300, 34, 17, GOLD), text("Watch the order", 0, 7, 300, 16, INK, bold=True)]


# --- swap and path --------------------------------------------------------------------------------------

def ways(nexts, layout, cls):
    """The ways between the pieces: a line for each pair that may trade; a one-way step has an arrowhead."""
    shapes, seen = [], set()
    for a, lst in enumerate(nexts, start=1):
        for b in lst:
            if b not in layout or a not in layout or (b, a) in seen:
                continue
            seen.add((a, b))
            (x1, y1), (x2, y2) = layout[a], layout[b]
            shapes.append(line([x1, y1, x2, y2], "#d8c8a0", 6))
            if a not in nexts[b - 1] if b - 1 < len(nexts) else True:
                mx, my = x1 + (x2 - x1) * 0.62, y1 + (y2 - y1) * 0.62
                ang = math.atan2(y2 - y1, x2 - x1)
                pts = []
                for da, rr in ((0, 12), (2.5, 10), (-2.5, 10)):
                    pts += [mx + rr * math.cos(ang + da), my + rr * math.sin(ang + da)]
                shapes.append(poly(pts, GOLD))
    if cls == "Symbol91_935":
        ex, ey = layout[15]
        shapes += [rnd(ex - 36, ey + 26, 72, 20, 10, GOLD), text("Exit", ex - 36, ey + 28, 72, 12, INK, bold=True)]
    return shapes


def swap_piece(cls, frames):
    if cls == "Symbol91_935":
        cell = [rnd(-28, -28, 56, 56, 10, "#5a4a6a"), rnd(-24, -24, 48, 48, 8, "#6e5e80")]
        return cell + on_frames([circle(0, 0, 16, GOLD), circle(-4, -5, 6, "#fff6c0")], 1)
    shapes = [rnd(-36, -36, 72, 72, 10, "#00000055"), rnd(-34, -34, 68, 68, 10, CREAM)]
    for f in range(1, frames + 1):
        shapes += on_frames(sign(f, 0, 0, 22), f)
    return shapes


def swap_clue(cls, goal, nexts, layout, frames):
    """The arrangement to make, drawn on the clue's card: the ways, each tested piece's picture, the rest
    left blank."""
    want = dict(goal)
    xs = [p[0] for p in layout.values()]
    ys = [p[1] for p in layout.values()]
    scale = 0.5
    cx0 = wa.PANEL[0] + wa.PANEL[2] / 2 - (max(xs) + min(xs)) / 2 * scale
    cy0 = wa.PANEL[1] + 60 - min(ys) * scale
    shapes = [rnd(wa.PANEL[0] + 150, wa.PANEL[1] + 24, 340, 280, 12, CREAM),
              text("Make it so", wa.PANEL[0] + 150, wa.PANEL[1] + 30, 340, 16, INK, bold=True)]
    placed = {k: (cx0 + x * scale, cy0 + y * scale) for k, (x, y) in layout.items()}
    shapes += [{**s, "stroke": "#8a7a60", "width": 4} for s in ways(nexts, placed, "")
               if "line" in s]
    for k, (x, y) in placed.items():
        shapes.append(rnd(x - 22, y - 22, 44, 44, 8, "#d8ccb0"))
        if k in want:
            shapes += sign(want[k], x, y, 14)
    return on_frames(shapes, frames)


# --- dials -------------------------------------------------------------------------------------------

def dial(symbols):
    """A dial showing one symbol per frame, its number small beneath."""
    shapes = [rnd(-44, -58, 88, 116, 14, "#00000055"), rnd(-44, -60, 88, 116, 14, INK), rnd(-36, -52, 72, 82, 10, CREAM),
              poly([-10, 52, 10, 52, 0, 60], GOLD)]
    for f in range(1, symbols + 1):
        shapes += on_frames(sign(f, 0, -11, 24) + [text(str(f), -30, 32, 60, 12, CREAM, bold=True)], f)
    return shapes


def dial_clue(targets, frames):
    x, y = wa.PANEL[0] + 100, wa.PANEL[1] + 40
    w = 440
    shapes = [rnd(x, y, w, 250, 12, CREAM), text("The dials, left to right", x, y + 16, w, 16, INK, bold=True)]
    n = len(targets)
    step = w / n
    for i, t in enumerate(targets):
        cx = x + step * i + step / 2
        shapes += [rnd(cx - 34, y + 70, 68, 110, 10, "#e8dcc0")] + sign(t, cx, y + 120, 24)
    return on_frames(shapes, frames)
