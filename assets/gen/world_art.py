"""Pictures of the zoom boards: the closed looks of the views in their scenes, the open close-ups, and
simple pictures of every clip that lies in a view (items show their strip icon, spots and puzzles a
plate that says what they are). Flat fills in the scene's palette, hardly any outlines.
"""
from inventory_art import icon as strip_icon
from art import (CREAM, GOLD, INK, PALETTES, alpha, bar, circle, dark, ell, icon, light, line, on_frames,
                 poly, rect, regular, rnd, star, text)

# The close-up of an open view covers everything right of the strip, so nothing of the scene beneath
# (doors, zoom buttons) can be tapped while it is open.
OPEN_X, OPEN_W = 92, 708
PANEL = (130, 62, 640, 330)   # the framed close-up inside the open view
BOX_W, BOX_H = 120, 100        # the box every content picture is drawn in (its own coordinates)
SMALL = 56                     # contents on a closed look


def palette(scene):
    return PALETTES[scene]


# --- closed looks: the thing in the scene a zoom button lies over -------------------------------------

def motif(kind, x, y, w, h, p):
    """A piece of furniture filling the box (x, y, w, h)."""
    trim, accent, wall = p["trim"], p["accent"], p["wall"]
    wood = dark(trim, 0.15)
    if kind == "painting":
        return [rect(x, y, w, h, trim), rect(x + 6, y + 6, w - 12, h - 12, light(accent, 0.35)),
                poly([x + 8, y + h - 8, x + w * 0.4, y + h * 0.35, x + w * 0.7, y + h - 8], dark(accent, 0.2)),
                circle(x + w * 0.75, y + h * 0.32, h * 0.1, GOLD)]
    if kind == "drawer":
        return [rect(x, y, w, h, wood), rect(x + 5, y + 5, w - 10, h / 2 - 8, light(wood, 0.12)),
                rect(x + 5, y + h / 2 + 3, w - 10, h / 2 - 8, light(wood, 0.12)),
                rnd(x + w / 2 - 12, y + h / 4 - 4, 24, 7, 3, GOLD), rnd(x + w / 2 - 12, y + 3 * h / 4 - 3, 24, 7, 3, GOLD)]
    if kind == "safe":
        return [rnd(x, y, w, h, 6, "#5a6270"), rnd(x + 6, y + 6, w - 12, h - 12, 4, "#7a8494"),
                circle(x + w / 2, y + h / 2, min(w, h) * 0.22, "#3a404c"),
                circle(x + w / 2, y + h / 2, min(w, h) * 0.1, GOLD)]
    if kind == "chest":
        return [rnd(x, y + h * 0.25, w, h * 0.75, 5, wood), ell(x, y, w, h * 0.5, light(wood, 0.1)),
                rect(x, y + h * 0.3, w, 6, GOLD), rnd(x + w / 2 - 8, y + h * 0.32, 16, 18, 3, GOLD)]
    if kind == "note":
        return [poly([x + 6, y + 4, x + w - 4, y + 10, x + w - 10, y + h - 4, x + 2, y + h - 10], CREAM),
                rect(x + 16, y + 22, w - 36, 3, "#8a7a60"), rect(x + 16, y + 34, w - 40, 3, "#8a7a60"),
                rect(x + 16, y + 46, w - 44, 3, "#8a7a60"), circle(x + w / 2, y + 10, 4, "#c0483f")]
    if kind == "cabinet":
        return [rect(x, y, w, h, wood), rect(x + 5, y + 5, w / 2 - 8, h - 10, alpha("#bfe0f0", 0.5)),
                rect(x + w / 2 + 3, y + 5, w / 2 - 8, h - 10, alpha("#bfe0f0", 0.5)),
                rect(x + w / 2 - 1, y + 5, 2, h - 10, dark(wood, 0.3))]
    if kind == "lockbox":
        return [rnd(x, y + 8, w, h - 8, 6, dark(accent, 0.1)), rnd(x + 8, y + 16, w - 16, h - 24, 4, light(accent, 0.1)),
                rnd(x + w / 2 - 14, y, 28, 24, 12, "#9aa0b4"), rnd(x + w / 2 - 10, y + h / 2 - 6, 20, 16, 3, GOLD)]
    if kind == "onwall":  # the thing is painted on the backdrop; only a faint frame marks it
        return [rnd(x, y, w, h, 8, alpha("#ffffff", 0.06))]
    if kind == "exit":  # the great locked door of the hall
        return [rect(x, y, w, h, alpha("#000000", 0.0)), rnd(x + w / 2 - 18, y + h * 0.55, 36, 30, 6, GOLD),
                circle(x + w / 2, y + h * 0.62, 5, "#3a2a10")]
    # shelf
    return [rect(x, y + h - 8, w, 8, wood), rect(x, y + h / 2 - 4, w, 8, wood),
            rect(x + 8, y + 8, 14, h / 2 - 12, "#a8323a"), rect(x + 24, y + 12, 12, h / 2 - 16, "#2f5f9a"),
            rect(x + 40, y + h / 2 + 10, 16, h / 2 - 18, "#d8b04a"), circle(x + w - 20, y + h / 2 - 14, 10, "#3f8a5a")]


MOTIFS = ["drawer", "painting", "safe", "chest", "shelf", "cabinet", "lockbox"]


def motif_for(view_cls, kind, k):
    if view_cls == "Symbol9_182":
        return "exit"
    if kind.startswith("clue"):
        return "note" if k % 2 else "painting"
    if "puzzle" in kind or "PuzzleArr" in kind:
        return "lockbox" if k % 2 else "safe"
    return MOTIFS[k % len(MOTIFS)]


def closed_look(kind_name, cell, p, frames):
    x, y, w, h = cell
    shapes = [rnd(x + 4, y + h - 6, w - 8, 10, 5, alpha("#000000", 0.25))] + motif(kind_name, x, y, w, h, p)
    return on_frames(shapes, frames)


def open_look(kind_name, title, p, frames):
    """The close-up: the scene's wall darkened, a framed panel with the thing enlarged and its name."""
    x, y, w, h = PANEL
    wall = p["wall"]
    shapes = [rect(OPEN_X, 0, OPEN_W, 480, dark(wall, 0.45)),
              rect(OPEN_X, 0, OPEN_W, 6, p["trim"]),
              rnd(x - 8, y - 8, w + 16, h + 16, 18, dark(p["trim"], 0.2)),
              rnd(x, y, w, h, 14, light(wall, 0.18)),
              rnd(x + 12, y + 12, w - 24, h - 24, 10, light(wall, 0.28))]
    # the thing itself, large and faint behind what lies in it
    faint = motif(kind_name, x + w / 2 - 150, y + 40, 300, 240, p)
    shapes += [{**s, "fill": alpha(s["fill"][:7], 0.35)} if "fill" in s else s for s in faint]
    shapes += [rnd(x + w / 2 - 110, y - 22, 220, 34, 17, p["tag"]), text(title, x + w / 2 - 110, y - 16, 220, 17,
                                                                      CREAM, bold=True)]
    return on_frames(shapes, frames)


def zoom_button():
    """Frame 1: a faint highlight over the closed look (taps open the view). Frame 2 has no picture, so an
    inactive button takes no pointer input and a retired view cannot be reopened."""
    return [rnd(0, 0, 100, 100, 8, alpha("#ffffff", 0.10), frames=1),
            rnd(78, 4, 18, 18, 9, alpha(CREAM, 0.8), frames=1),
            circle(86, 12, 4, alpha(INK, 0.8), frames=1)]


def back_button():
    """The view's own back control, beside the root's back arrow."""
    return [rnd(0, 0, 120, 48, 24, "#00000055"), rnd(0, 0, 120, 46, 23, "#c0483f"),
            poly([22, 23, 40, 11, 40, 35], CREAM), text("Back", 44, 11, 64, 18, CREAM, bold=True)]


# --- what lies in a view ----------------------------------------------------------------------------

def plate(fill, caption, glyph):
    return [rnd(4, 6, BOX_W - 8, BOX_H - 4, 12, "#00000044"), rnd(0, 0, BOX_W - 8, BOX_H - 8, 12, fill),
            rnd(6, 6, BOX_W - 20, BOX_H - 20, 9, light(fill, 0.15))] + glyph + [
        text(caption, 0, BOX_H - 30, BOX_W - 8, 13, INK, bold=True)]


def keyhole(cx, cy, fill=INK):
    return [circle(cx, cy - 6, 9, fill), poly([cx - 6, cy, cx + 6, cy, cx + 9, cy + 18, cx - 9, cy + 18], fill)]


def content_art(cls, role):
    role = role or ""
    brass, steel, wood = "#d8b25a", "#a9b2c0", "#b07a4a"
    if role == "mover":
        return [ell(0, 0, 70, 36, "#f29a4a"), poly([64, 18, 90, 2, 90, 34], "#e07a2a"), circle(16, 14, 4, INK)]
    if role == "light":
        return [circle(18, 18, 16, "#3a3f52"), circle(18, 18, 12, "#5b5f6e"),
                {**circle(18, 18, 14, "#ffe27a"), "frames": [2, 13]}]
    if role == "lights":
        return [rnd(0, 0, 520, 56, 12, alpha("#0b1530", 0.6))]
    if role == "tap reaction":
        return plate("#6fae5a", "Bell", [ell(40, 12, 32, 36, GOLD), circle(56, 50, 5, dark(GOLD, 0.3))])
    if role.startswith("hint"):
        return [circle(0, 0, 22, "#1f6f73"), circle(0, 0, 18, "#2a9399"), circle(0, -3, 9, GOLD),
                rect(-5, 6, 10, 6, "#9aa0b4")]
    if role.startswith("mirror"):
        return []
    if "dial lock" in role:
        n = 5 if "five" in role else 4
        g = [rnd(8 + i * (92 / n), 22, 92 / n - 4, 36, 4, INK) for i in range(n)]
        g += [text(str(i), 8 + i * (92 / n), 30, 92 / n - 4, 16, CREAM, bold=True) for i in range(n)]
        return plate(steel, "Dial lock", g)
    if "swap" in role:
        g = [rect(14 + (i % 3) * 30, 12 + (i // 3) * 26, 26, 22, ["#c0483f", "#3a7bbf", "#3c9d5d"][(i * 2) % 3])
             for i in range(6)]
        return plate(CREAM, "Tiles", g)
    if "seven buttons" in role:
        return plate(steel, "Buttons", [circle(18 + i * 13, 36, 6, "#c0483f") for i in range(7)])
    if "token path" in role:
        return plate(CREAM, "Path", [line([16, 60, 40, 24, 64, 52, 92, 20], "#7b52ab", 4)] +
                     [circle(px, py, 6, "#7b52ab") for px, py in ((16, 60), (40, 24), (64, 52), (92, 20))])
    if "watch and repeat" in role:
        return plate(INK, "Watch", [circle(24 + (i % 3) * 28, 22 + (i // 3) * 24, 9,
                                           ["#f5c542", "#3a7bbf", "#c0483f"][i % 3]) for i in range(6)])
    if "socket" in role:
        n = role.count(",") + 1
        return plate(brass, "Socket", [circle(16 + i * (80 / max(n, 1)) + 8, 36, 9, dark(brass, 0.5)) for i in range(n)])
    if "six-stage" in role:
        return plate(steel, "Mechanism", [regular(56, 36, 24, 8, "#5b5f6e"), circle(56, 36, 10, steel)])
    if "state ladder" in role:
        return [rect(0, 0, 12, SMALL, "#5b5f6e")] + [rect(0, 4 + i * 6, 12, 3, GOLD) for i in range(9)]
    if "collection" in role or "pickups 17" in role or "item 28" in role:
        return plate(wood, "Tray", [rnd(14, 16, 84, 40, 6, dark(wood, 0.3)), circle(34, 36, 8, CREAM),
                                    circle(56, 36, 8, "#3a3a3a"), circle(78, 36, 8, CREAM)])
    if "black pieces" in role:
        g = [rect(20 + (i % 4) * 18, 12 + (i // 4) * 18, 18, 18, INK if (i + i // 4) % 2 else CREAM) for i in range(12)]
        return plate(wood, "Board", g)
    if "horse" in role:
        return horse_art(0, 0, 1.0)
    if "finale" in role:
        return plate(brass, "Great lock", keyhole(56, 30))
    if "crank" in role:
        return [circle(28, 28, 24, steel), circle(28, 28, 8, INK), bar(28, 28, 50, 8, 6, INK)]
    if "item 45 three times" in role:
        return plate(steel, "Three locks", [rnd(14 + i * 30, 20, 24, 30, 5, brass) for i in range(3)] +
                     [circle(26 + i * 30, 34, 4, INK) for i in range(3)])
    if "opening" in role:
        return plate(wood, "Hatch", [rect(20, 14, 72, 44, dark(wood, 0.35)), rect(50, 28, 12, 6, brass)])
    if role.startswith("use"):
        return plate(brass, "Keyhole", keyhole(56, 26))
    return plate(CREAM, "?", [])


def small_art(role):
    """A content on a closed look: drawn small, in the scene."""
    if role.startswith("use"):
        return [rnd(0, 0, SMALL, SMALL, 10, "#d8b25a"), rnd(4, 4, SMALL - 8, SMALL - 8, 8, "#e6c77a")] + \
            keyhole(SMALL / 2, SMALL / 2 - 4)
    return content_art("", role)


PICKUP_SCALE = 1.3   # an icon tile of 52 px drawn about 68 px wide in a view, 55 px on a closed look


def item_picture(k, scale=1.0):
    """The item as it lies in the world: its strip icon (tile, picture and name), unselected, so the player
    recognises it in the strip; the tile is the pickup's tap area."""
    shapes = [{key: v for key, v in s.items() if key != "frames"} for s in strip_icon(k) if s.get("frames") != 2]
    return [_scaled(s, scale * PICKUP_SCALE) for s in shapes]


def _scaled(s, f):
    s = dict(s)
    for key in ("rect", "round", "ellipse", "box"):
        if key in s:
            s[key] = [v * f for v in s[key]]
    for key in ("poly", "line"):
        if key in s:
            s[key] = [v * f for v in s[key]]
    if "r" in s:
        s["r"] = s["r"] * f
    if "size" in s:
        s["size"] = s["size"] * f
    if "width" in s:
        s["width"] = s["width"] * f
    return s


def holder_art(name):
    """The box, drawer, tray or cabinet that holds a deeper clip."""
    wood = "#8a5a34"
    return [rnd(0, 10, 150, 90, 8, dark(wood, 0.2)), rnd(6, 16, 138, 78, 6, wood),
            rect(6, 16, 138, 6, light(wood, 0.2)), text(name.capitalize(), 0, 76, 150, 13, CREAM, bold=True)]


def inner_panel(hx, hy, p_fill="#2e3440"):
    """The inner close-up of a holder, in the holder's coordinates, over the view's panel."""
    x, y, w, h = PANEL
    return [rnd(x - hx, y - hy, w, h, 14, p_fill), rnd(x - hx + 10, y - hy + 10, w - 20, h - 20, 10, light(p_fill, 0.12))]


def horse_art(x, y, f):
    brown = "#8a5a34"
    return [ell(x + 20 * f, y + 30 * f, 70 * f, 34 * f, brown), rect(x + 28 * f, y + 56 * f, 8 * f, 30 * f, brown),
            rect(x + 74 * f, y + 56 * f, 8 * f, 30 * f, brown), poly([x + 80 * f, y + 36 * f, x + 96 * f, y + 4 * f,
                                                                   x + 112 * f, y + 12 * f, x + 92 * f, y + 46 * f], brown),
            poly([x + 90 * f, y + 6 * f, x + 100 * f, y - 6 * f, x + 104 * f, y + 8 * f], dark(brown, 0.3)),
            circle(x + 104 * f, y + 14 * f, 2.5 * f, INK)]


def stone(lit_frames):
    """One stone of the ring: grey at rest, glowing while it plays."""
    return [ell(-16, -12, 32, 24, "#7a7480"), ell(-12, -10, 22, 12, "#948e9a"),
            {**circle(0, 0, 20, alpha("#ffe9a0", 0.55)), "frames": lit_frames},
            {**ell(-14, -11, 28, 22, "#e8d7a0"), "frames": lit_frames}]


def blocker():
    """Frame 1: stones bar the way; frame 2: the way cleared, a dark opening in the floor."""
    return [rnd(-150, -26, 300, 52, 24, alpha("#2a1e30", 0.55), frames=1),
            rnd(-120, -18, 240, 36, 18, "#1a121e", frames=2), rnd(-110, -14, 220, 8, 4, "#3a2a40", frames=2)]


def way_door():
    return [rect(0, 0, 56, 80, "#3a2416"), rect(5, 5, 46, 75, "#8a5a34"), rect(5, 5, 46, 4, "#a06a40"),
            circle(44, 44, 4, GOLD)]
