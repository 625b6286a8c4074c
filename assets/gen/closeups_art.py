"""Pictures of the close-up views' after-looks, the exit view's closing animation, the mover, the horses
and the tap reactions. Flat fills in the scene's palette, as in world_art.py.
"""
from art import CREAM, GOLD, INK, alpha, bar, circle, dark, ell, light, line, poly, rect, rnd, text
from world_art import PANEL, item_picture

DONE_GREEN = "#3c9d5d"


def _done_badge(x, y):
    """A green tick in the corner of a place that is done."""
    return [circle(x, y, 11, "#00000055"), circle(x, y - 1, 10, DONE_GREEN),
            poly([x - 6, y - 1, x - 2, y + 3, x + 6, y - 6, x + 6, y - 2, x - 2, y + 7, x - 6, y + 3], CREAM)]


def opened(kind, x, y, w, h, p):
    """The thing of a closed look with its door, lid or drawer open: the inside dark, the door aside."""
    trim, accent = p["trim"], p["accent"]
    wood = dark(trim, 0.15)
    hole = "#16121a"
    if kind == "drawer":
        return [rect(x + 5, y + 5, w - 10, h / 2 - 8, hole),
                poly([x + 1, y + h / 2 - 6, x + w - 1, y + h / 2 - 6, x + w + 6, y + h / 2 + 6, x - 6, y + h / 2 + 6],
                     light(wood, 0.2)),
                rnd(x + w / 2 - 12, y + h / 2 - 2, 24, 6, 3, GOLD)]
    if kind == "safe":
        return [rnd(x + 6, y + 6, w - 12, h - 12, 4, hole),
                poly([x + w - 6, y + 4, x + w + 18, y - 2, x + w + 18, y + h + 2, x + w - 6, y + h - 4], "#7a8494"),
                circle(x + w + 8, y + h / 2, min(w, h) * 0.12, "#3a404c")]
    if kind == "chest":
        return [ell(x + 4, y + h * 0.2, w - 8, h * 0.3, hole),
                poly([x, y + h * 0.3, x + w, y + h * 0.3, x + w - 6, y - h * 0.35, x + 6, y - h * 0.35],
                     light(wood, 0.1)),
                rect(x + 6, y - h * 0.3, w - 12, 5, GOLD)]
    if kind == "lockbox":
        return [rnd(x + 8, y + 16, w - 16, h - 24, 4, hole),
                rnd(x + w / 2 + 2, y - 10, 28, 24, 12, "#9aa0b4"), rnd(x + w / 2 + 8, y - 4, 16, 18, 8, hole)]
    if kind == "cabinet":
        return [rect(x + 5, y + 5, w - 10, h - 10, hole),
                poly([x + 5, y + 5, x - 12, y + 10, x - 12, y + h - 10, x + 5, y + h - 5], alpha("#bfe0f0", 0.6)),
                poly([x + w - 5, y + 5, x + w + 12, y + 10, x + w + 12, y + h - 10, x + w - 5, y + h - 5],
                     alpha("#bfe0f0", 0.6))]
    if kind == "painting":
        return [rect(x + 6, y + 6, w - 12, h - 12, hole),
                poly([x + w, y, x + w + 22, y + 8, x + w + 22, y + h - 8, x + w, y + h], trim)]
    if kind == "exit":
        return [rect(x + 10, y + 10, w - 20, h - 10, "#fff3c0")]
    # shelf, note: a compartment opened in the wall behind it
    return [rect(x + w * 0.3, y + 4, w * 0.4, h * 0.38, hole), rect(x + w * 0.3, y + 4, w * 0.4, 4, trim)]


def after_look(kind, cell, p, frame):
    x, y, w, h = cell
    return [{**s, "frames": frame} for s in opened(kind, x, y, w, h, p) + _done_badge(x + 10, y + h - 10)]


def open_after_look(kind, p, frames):
    """The open close-up after its use: the thing drawn large and faint behind what lies in it, opened."""
    x, y, w, h = PANEL
    shapes = opened(kind, x + w / 2 - 150, y + 40, 300, 240, p)
    return [{**s, "fill": alpha(s["fill"][:7], 0.45), "frames": frames} for s in shapes if "fill" in s]


def planks(cell):
    """Two planks nailed across the front door: gone once the door is unbarred."""
    x, y, w, h = cell
    return [bar(x + 4, y + 40, x + w - 4, y + h - 50, 18, "#6b4526"), bar(x + 4, y + h - 50, x + w - 4, y + 40, 18, "#7b5230"),
            circle(x + 12, y + 44, 3, INK), circle(x + w - 12, y + 44, 3, INK),
            circle(x + 12, y + h - 54, 3, INK), circle(x + w - 12, y + h - 54, 3, INK)]


def mounted_gear():
    """The mended tool mounted on the painting's frame."""
    return [circle(0, 0, 14, "#5b5f6e"), circle(0, 0, 9, "#a9b2c0"), circle(0, 0, 3, INK),
            rect(-2, -18, 4, 8, "#5b5f6e"), rect(-2, 10, 4, 8, "#5b5f6e"), rect(-18, -2, 8, 4, "#5b5f6e"),
            rect(10, -2, 8, 4, "#5b5f6e")]


def view_item(k, scale):
    return item_picture(k, scale)


# --- the closing animation of the exit view -------------------------------------------------------

DOOR_X, DOOR_Y, LEAF_W, LEAF_H = 380, 96, 70, 250


def door_arch():
    """The stone frame of the front door in its close-up."""
    x, y, w, h = DOOR_X - 16, DOOR_Y - 16, 2 * LEAF_W + 32, LEAF_H + 16
    return [rnd(x, y, w, h, 14, "#6a6f80"), rnd(x + 6, y + 6, w - 12, h - 6, 10, "#585c6c"),
            rect(DOOR_X - 4, DOOR_Y - 4, 2 * LEAF_W + 8, LEAF_H + 4, "#1a1410")]


def finale_daylight():
    """What lies beyond the front door: the sky and a road into the hills."""
    w = 2 * LEAF_W
    return [rect(0, 0, w, LEAF_H, "#fff3c0"), rect(0, LEAF_H * 0.55, w, LEAF_H * 0.45, "#8fc27a"),
            poly([w * 0.42, LEAF_H, w * 0.58, LEAF_H, w * 0.52, LEAF_H * 0.55, w * 0.48, LEAF_H * 0.55], "#d8c08a"),
            circle(w * 0.7, LEAF_H * 0.25, 16, GOLD)]


def finale_leaf(side):
    """One leaf of the front door, drawn from its hinge: it swings open by narrowing towards the hinge."""
    s = 1 if side == "left" else -1
    x0 = 0 if s > 0 else -LEAF_W
    wood = "#6b4526"
    shapes = [rect(x0, 0, LEAF_W, LEAF_H, wood), rect(x0 + 8, 10, LEAF_W - 16, LEAF_H / 2 - 16, light(wood, 0.15)),
              rect(x0 + 8, LEAF_H / 2 + 6, LEAF_W - 16, LEAF_H / 2 - 16, light(wood, 0.15))]
    knob_x = LEAF_W - 10 if s > 0 else -LEAF_W + 10
    return shapes + [circle(knob_x, LEAF_H * 0.55, 5, GOLD)]


def finale_curtain():
    """The game closes: the stage fades to the final page's night with the words of the escape."""
    return [rect(0, 0, 800, 480, "#141a33"), text("You are out!", 200, 200, 400, 40, GOLD, bold=True)]


# --- the mover, the horses, the tap reactions ---------------------------------------------------------

def mover_body():
    """A goldfish, centred on its middle so that it can turn round."""
    return [ell(-35, -18, 60, 36, "#f29a4a"), poly([20, 0, 38, -16, 38, 16], "#e07a2a"),
            circle(-22, -5, 4, INK), poly([-10, -18, 4, -26, 10, -16], "#e07a2a")]


def horse_pose(rearing):
    brown, mane = "#8a5a34", "#4a2e1a"
    if not rearing:
        return [ell(20, 30, 70, 34, brown), rect(28, 56, 8, 30, brown), rect(74, 56, 8, 30, brown),
                poly([80, 36, 96, 4, 112, 12, 92, 46], brown), poly([88, 8, 96, -4, 100, 10], mane),
                circle(104, 14, 2.5, INK)]
    # front legs up, head thrown back
    return [poly([18, 52, 80, 16, 92, 40, 30, 72], brown), rect(24, 62, 8, 26, brown), rect(38, 64, 8, 24, brown),
            bar(80, 24, 100, 2, 8, brown), bar(86, 32, 108, 14, 8, brown),
            poly([78, 18, 88, -18, 106, -14, 92, 22], brown), poly([80, -8, 84, -24, 94, -14], mane),
            circle(98, -10, 2.5, INK), line([108, -20, 118, -28], CREAM, 2), line([110, -12, 122, -14], CREAM, 2)]


TAIL_FRAMES = 24


def horse_tail():
    """The looping tail swish: three positions in turn."""
    ups = [(0, 8), (9, 16), (17, 24)]
    tips = [(-22, 40), (-16, 54), (-24, 26)]
    shapes = []
    for (a, b), (tx, ty) in zip(ups, tips):
        shapes.append(poly([2, 0, 8, 4, tx + 6, ty, tx, ty + 4], "#4a2e1a", frames=[max(a, 1), b]))
    return shapes


def bell(ringing):
    """The stable bell: at rest, or swung to one side with its ring drawn around it."""
    if not ringing:
        return [rect(18, 0, 4, 10, INK), ell(2, 8, 36, 34, GOLD), rect(0, 38, 40, 6, dark(GOLD, 0.2)),
                circle(20, 46, 4, dark(GOLD, 0.4))]
    return [rect(18, 0, 4, 10, INK), poly([8, 10, 34, 4, 46, 36, 6, 44], GOLD), circle(30, 48, 4, dark(GOLD, 0.4)),
            line([50, 6, 58, 0], CREAM, 2), line([54, 18, 64, 16], CREAM, 2), line([-6, 8, -14, 2], CREAM, 2),
            line([-8, 20, -18, 18], CREAM, 2)]


def pendulum_bob():
    return [rect(-1.5, -60, 3, 60, INK), circle(0, 0, 9, GOLD), circle(0, 0, 4, dark(GOLD, 0.3))]


def clock_case():
    wood = "#6b3a22"
    return [rnd(-30, -100, 60, 130, 8, wood), circle(0, -74, 20, CREAM), circle(0, -74, 2, INK),
            line([0, -74, 0, -88], INK, 2), line([0, -74, 10, -70], INK, 2),
            rect(-20, -48, 40, 70, dark(wood, 0.35))]


def bubbles():
    return [circle(0, 0, 5, alpha("#dff4ff", 0.8)), circle(8, -12, 4, alpha("#dff4ff", 0.7)),
            circle(2, -24, 3, alpha("#dff4ff", 0.6))]


# --- the clues of the clue views, on their open close-up ---------------------------------------------

PAPER = "#f3e7c6"


def clue_sheet(title, rows):
    """A sheet of paper in the middle of the close-up. rows: lists of (label, fill) boxes."""
    x, y, w, h = PANEL
    cx = x + w / 2
    shapes = [rnd(cx - 180, y + 30, 360, 250, 10, "#00000044"), rnd(cx - 184, y + 24, 360, 250, 10, PAPER),
              text(title, cx - 184, y + 40, 360, 18, INK, bold=True)]
    for r, row in enumerate(rows):
        n = len(row)
        bw = min(56, 320 / max(n, 1) - 8)
        left = cx - 4 - (n * (bw + 8) - 8) / 2
        top = y + 90 + r * 80
        for i, (label, fill) in enumerate(row):
            bx = left + i * (bw + 8)
            shapes += [rnd(bx, top, bw, 56, 8, fill)]
            if label:
                shapes.append(text(label, bx, top + 14, bw, 22, CREAM if fill != PAPER else INK, bold=True))
    return shapes


def triangle_clue():
    """Two triangles of three corners each; the marked corners tell which piece shows which picture."""
    x, y, w, h = PANEL
    cx, top = x + w / 2, y + 24
    shapes = [rnd(cx - 184, top + 6, 360, 250, 10, "#00000044"), rnd(cx - 188, top, 360, 250, 10, PAPER),
              text("Two and two", cx - 188, top + 16, 360, 18, INK, bold=True)]
    for t, ox in enumerate((cx - 100, cx + 90)):
        pts = [(ox, top + 70), (ox - 60, top + 190), (ox + 60, top + 190)]
        shapes.append(line([pts[0][0], pts[0][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1], pts[0][0], pts[0][1]],
                           "#8a7a60", 3))
        for c, (px, py) in enumerate(pts):
            mark = (t == 0 and c == 0) or (t == 1 and c == 1)
            shapes.append(circle(px, py, 16, "#c0483f" if mark else "#d8cba8"))
            if mark:
                shapes.append(text("2", px - 16, py - 12, 32, 18, CREAM, bold=True))
    return shapes


def ladder(steps):
    """The gauge of the six-stage tool: one notch lights for every step done (frame f: f - 1 steps)."""
    shapes = [rect(0, 0, 12, 56, "#5b5f6e")]
    for i in range(1, steps + 1):
        y = 56 - 6 * i
        shapes.append(rect(2, y, 8, 4, "#2e3038"))
        shapes.append(rect(2, y, 8, 4, GOLD, frames=[i + 1, steps + 1]))
    return shapes


def sliding_lid():
    """A lid that slides aside while its animation plays, uncovering a small hollow."""
    return [rnd(0, 0, 60, 40, 6, "#16121a")]


def lid_plate():
    return [rnd(0, 0, 60, 40, 6, "#a9b2c0"), rnd(6, 6, 48, 28, 4, "#c3cad6"), circle(30, 20, 4, INK)]
