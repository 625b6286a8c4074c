"""Pictures of the use spots, item sockets and multi-spot views (structure in usespots_lib.py).

Each spot is a small cabinet, chest or box drawn in a 120 x 100 box: a lock plate where the item goes,
a part that visibly opens (a door swings on its hinge, a lid lifts, a drawer slides out), and on the
last frame the open inside with a green tick, so a done place reads as done at a glance.
"""
from art import CREAM, GOLD, INK, alpha, circle, dark, ell, light, line, poly, rect, regular, rnd, text
from inventory_art import ITEMS, item_picture

W, H = 120, 100
LOCK = (44, 34)  # where the lock plate (mc1) and the used item (d2) sit, top-left of a 32 x 32 box
WOOD, BRASS, STEEL, GREEN = "#9a6238", "#d8b25a", "#a9b2c0", "#3c9d5d"


def plate_back(look=None):
    return [rnd(2, 6, W, 70 if look == "drawer" else H, 12, "#00000040")]


def body(look):
    """The frame of the thing, which never moves."""
    if look == "drawer":
        return [rnd(0, 0, W, 70, 8, dark(WOOD, 0.25)), rnd(4, 4, W - 8, 62, 6, dark(WOOD, 0.45))]
    if look == "flute":
        return [rnd(0, 0, W, H, 10, "#4a3a5a"), rnd(6, 6, W - 12, H - 12, 8, "#3a2d48")]
    if look == "frame":
        return [rnd(0, 0, W, H, 6, GOLD), rnd(6, 6, W - 12, H - 12, 4, dark(GOLD, 0.5))]
    return [rnd(0, 0, W, H, 10, dark(WOOD, 0.25)), rnd(6, 6, W - 12, H - 12, 8, dark(WOOD, 0.55))]


def inside(look):
    """The inside that the opening reveals: a lit hollow."""
    if look == "drawer":
        return [rnd(8, 8, W - 16, 54, 5, "#2a1c14"), rnd(12, 40, W - 24, 18, 4, alpha("#ffe9a0", 0.18))]
    return [rnd(8, 8, W - 16, H - 16, 6, "#2a1c14"), ell(20, 50, W - 40, 30, alpha("#ffe9a0", 0.22))]


def mover(look):
    """Which part opens and how: the property its keyframes drive, its value when open, where it sits and
    how far it travels down."""
    if look == "door" or look == "frame":
        return {"prop": "scaleX", "open": 0.12, "x": 8, "y": 8, "dy": 0}
    if look == "drawer":
        return {"prop": "scaleY", "open": 1.0, "x": 6, "y": 6, "dy": 34}
    return {"prop": "scaleY", "open": 0.14, "x": 8, "y": 8, "dy": 0}


def part(look):
    """The moving part, drawn from its own origin (the hinge or the drawer's top edge)."""
    w, h = W - 16, H - 16
    if look == "drawer":
        return [rnd(0, 0, W - 12, 58, 6, WOOD), rnd(6, 6, W - 24, 46, 4, light(WOOD, 0.12)),
                rnd(W / 2 - 20, 8, 28, 8, 4, BRASS)]
    if look == "frame":
        return [rect(0, 0, w, h, "#6a8fb0"), poly([0, h, w * 0.4, h * 0.4, w * 0.7, h], "#3f6a4a"),
                circle(w * 0.75, h * 0.3, 8, "#f5e6a0"), rect(0, 0, 4, h, dark(GOLD, 0.2))]
    if look == "flute":
        return [rnd(0, 0, w, h, 6, "#6a5480"), rect(0, h / 2 - 2, w, 4, "#4a3a5a")] + \
            [circle(12 + 16 * i, 20, 4, "#2a2038") for i in range(6)]
    if look == "lid":
        return [rnd(0, 0, w, h, 8, WOOD), rnd(6, 6, w - 12, h - 12, 6, light(WOOD, 0.1)), rect(0, 0, w, 6, BRASS)]
    return [rnd(0, 0, w, h, 6, WOOD), rnd(8, 8, w - 16, h - 16, 4, light(WOOD, 0.1)), rect(0, 0, 5, h, BRASS),
            rect(0, 12, 8, 10, BRASS), rect(0, h - 22, 8, 10, BRASS)]


def cover():
    """The cloth over the safe that is pulled away once in a game."""
    return [rnd(-4, -4, W + 8, H + 8, 12, "#7a2f3a"), rnd(4, 4, W - 8, H - 8, 10, "#9a3f4a"),
            text("?", 0, 30, W, 26, CREAM, bold=True)]


def lock():
    """The lock plate: the tap area of a spot."""
    return [circle(16, 16, 16, "#2a2530"), circle(16, 16, 13, BRASS), circle(16, 12, 4, INK),
            poly([13, 14, 19, 14, 21, 24, 11, 24], INK)]


def used_item(k):
    """The item used, drawn small in the lock it goes into."""
    return [circle(16, 16, 15, alpha(CREAM, 0.85))] + item_picture(k, 16, 16, 11)


def done_mark():
    return [circle(12, 12, 13, "#ffffff"), circle(12, 12, 11, GREEN),
            line([6, 12, 10, 17, 18, 7], "#ffffff", 3)]


# --- sockets ------------------------------------------------------------------------------------------

def socket_place(i, n):
    if n == 4:
        return [(14, 14), (74, 14), (14, 60), (74, 60)][i]
    return (4 + 24 * i, 30)


def socket_plate(n):
    w = 124
    r = 13 if n == 4 else 10
    holes = [circle(x + 16, y + 12, r, "#2a2530") for x, y in (socket_place(i, n) for i in range(n))]
    shapes = [rnd(0, 0, w, H, 12, dark(BRASS, 0.35)), rnd(6, 6, w - 12, H - 12, 9, BRASS)] + holes
    if n == 4:
        shapes += [regular(62, 50, 18, 6, dark(BRASS, 0.5)), circle(62, 50, 7, INK)]
    else:
        shapes += [text(str(i + 1), x + 6, 50, 20, 11, INK, bold=True)
                   for i, (x, y) in enumerate(socket_place(i, n) for i in range(n))]
    return shapes


def socket_cover():
    return [rnd(0, 0, 124, H, 12, alpha("#ffffff", 0.01))]


def socket_piece(k, r=13):
    """The item as it sits in its socket hole."""
    return [circle(16, 12, r, light(dict_colour(k), 0.2))] + item_picture(k, 16, 12, r * 0.7)


def dict_colour(k):
    return ITEMS[k][2] if isinstance(ITEMS[k][2], str) else "#cccccc"


def socket_glow(n):
    return [rnd(-6, -6, 136, H + 12, 16, alpha("#fff3a0", 0.45)), rnd(0, 0, 124, H, 12, alpha("#ffffff", 0.2))]


def chest_opener():
    """The closed chest of the socket view as it lies in its scene."""
    return [rnd(0, 20, 130, 70, 8, dark(WOOD, 0.2)), ell(0, 0, 130, 44, WOOD), rect(0, 30, 130, 8, BRASS),
            rnd(56, 34, 18, 22, 4, BRASS), rnd(8, 4, 114, 28, 10, alpha("#000000", 0.18))]


def chest_lid():
    return [ell(0, 0, 130, 44, light(WOOD, 0.1)), rect(0, 30, 130, 8, BRASS)]


def socket_view_art():
    """Frame 2: the close-up over the scene, with the socket in the chest's lock; frames 3..21: the chest
    in the scene opening, then open with its light."""
    # the clip lies at (200, 250) on its scene; the close-up covers everything right of the strip
    return [rect(-108, -250, 708, 480, alpha("#101018", 0.85), frames=2),
            rnd(-40, -110, 300, 250, 18, "#5a3a24", frames=2),
            text("Chest lock", -40, -100, 300, 18, CREAM, bold=True, frames=2),
            rnd(0, 20, 130, 70, 8, dark(WOOD, 0.2), frames=[3, 21]),
            rnd(10, 30, 110, 50, 6, "#2a1c14", frames=[3, 21]),
            ell(24, 40, 82, 30, alpha("#ffe9a0", 0.5), frames=[12, 21]),
            {**regular(65, 54, 12, 5, GOLD), "frames": [16, 21]}]


# --- the vault's three-stage box (item 51, a hatch, three crank turns) ----------------------------------

def mech_body():
    return [rnd(0, 0, 130, 140, 10, "#4a505c"), rnd(6, 6, 118, 128, 8, "#5d6472"),
            rnd(56, 8, 66, 120, 6, "#262a32"), text("Pump", 4, 120, 50, 11, CREAM, bold=True)]


def hatch():
    return [rnd(0, 0, 66, 60, 6, "#7a8494"), rect(28, 24, 10, 10, GOLD)]


def cage():
    return [rnd(0, 0, 58, 40, 4, alpha("#c9d2de", 0.55)), rect(0, 0, 58, 4, STEEL), rect(0, 36, 58, 4, STEEL)]


def crank():
    return [circle(0, 0, 14, STEEL), circle(0, 0, 5, INK), rect(-3, -34, 6, 34, "#6a7078"),
            circle(0, -34, 7, "#c0483f")]


def latch():
    return [rnd(0, 0, 40, 20, 5, BRASS), circle(20, 10, 5, INK)]


def inner_lid():
    return [rnd(0, 0, 72, 44, 6, light(WOOD, 0.2)), rect(30, 16, 12, 10, BRASS)]


# --- the three water locks (item 45 used three times) --------------------------------------------------

def trough():
    return [rnd(0, 0, 120, 100, 10, "#3a4a5a"), rnd(4, 4, 112, 92, 8, "#4a6074")] + \
        [rnd(6 + 36 * i, 22, 36, 70, 6, "#2a3440") for i in range(3)]


def water():
    return [rnd(2, 10, 32, 52, 6, alpha("#5ab4e6", 0.85))]


def cup():
    return [poly([4, 0, 32, 0, 28, 14, 8, 14], STEEL), circle(18, 7, 3, INK)]


def float_piece():
    return [rnd(0, 0, 24, 8, 4, GOLD)]


# --- the great lock of the front door ----------------------------------------------------------------

def great_lock():
    return [rnd(0, 0, 130, 110, 12, "#3a2a1a"), rnd(6, 6, 118, 98, 10, "#5a3e26"),
            circle(56, 56, 22, BRASS), circle(56, 50, 7, INK), poly([52, 54, 60, 54, 63, 70, 49, 70], INK)]


def bolt():
    """The two bolts: shot into the door frame (left) while locked, drawn back into the lock once oiled."""
    return [rnd(0, 0, 70, 14, 6, STEEL), rnd(0, 70, 70, 14, 6, STEEL), rect(60, 0, 10, 84, dark(STEEL, 0.3))]


def oil_spout():
    return [circle(16, 16, 15, "#2a2530"), circle(16, 16, 11, "#6a5030"), circle(16, 16, 4, INK)]


# --- the item-56 nut on the mover ----------------------------------------------------------------------

def nut_plate():
    return [circle(24, 24, 22, "#5d6472"), regular(24, 24, 12, 6, STEEL), circle(24, 24, 5, INK)]


def wrench():
    return [rect(0, -4, 44, 8, "#8a929e"), circle(44, 0, 9, "#8a929e"), circle(44, 0, 4, INK)]


# --- the white stones of the bench drawers ------------------------------------------------------------

def stone_board():
    return [rnd(0, 0, 130, 100, 10, "#5a4a3a"), rnd(6, 6, 118, 88, 8, "#6e5c48")] + \
        [circle(42 + 34 * i, 62, 14, "#2a2018") for i in range(3)]


def white_stone():
    return [circle(16, 16, 13, "#f2f2f2"), circle(12, 12, 4, "#ffffff")]


def stone_hole():
    return [circle(16, 16, 14, alpha("#000000", 0.01))]


def shell_rising():
    return [ell(0, 0, 80, 60, alpha("#ffe9a0", 0.4))] + item_picture(38, 40, 30, 22)


# --- the wall safe of the hall (item 55 on its closed look) ---------------------------------------------

def safe_opened(w, h):
    """The safe's door stands open after the medal: the inside shows and a tick marks it done."""
    return [rnd(6, 6, w - 12, h - 12, 4, "#1c1a22"), rect(w - 14, 4, 10, h - 8, "#7a8494"),
            circle(w / 2, h / 2, 10, alpha(GOLD, 0.6)), circle(w - 4, 6, 9, GREEN),
            line([w - 8, 6, w - 5, 9, w, 2], "#ffffff", 2)]
