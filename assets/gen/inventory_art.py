"""Pictures of the inventory: the 63 item icons, the strip and its page buttons, the flying copy and the
item close-up overlay.

An item picture is drawn centred on (0, -6) inside a 52 px tile, with its short name beneath; the same
picture, larger, is the close-up of an inspectable item.
"""
import math

from art import (CREAM, close_button, GOLD, INK, alpha, bar, circle, dark, ell, light, line, on_frames, poly, rect, regular,
                 rnd, star, text)

BRASS, SILVER, IRON, WOOD, PAPER = "#d9a53a", "#c5ccd6", "#6b717c", "#9a6a3c", "#efe3c2"
RED, BLUE, GREEN, YELLOW, PURPLE, ORANGE = "#d2463c", "#3d7fd6", "#3fa35c", "#f2c42e", "#8d5bc4", "#e8832f"


# --- motifs: each draws one thing centred on (cx, cy), about 2 * s across --------------------------

def key(cx, cy, s, c):
    return [circle(cx - s * 0.5, cy, s * 0.45, c), circle(cx - s * 0.5, cy, s * 0.2, dark(c, 0.55)),
            rect(cx - s * 0.1, cy - s * 0.1, s * 1.05, s * 0.22, c),
            rect(cx + s * 0.55, cy + s * 0.1, s * 0.14, s * 0.3, c), rect(cx + s * 0.8, cy + s * 0.1, s * 0.14, s * 0.22, c)]


def gear(cx, cy, s, c):
    shapes = [star(cx, cy, s * 0.95, c, points=8, inner=0.78), circle(cx, cy, s * 0.7, c),
              circle(cx, cy, s * 0.28, dark(c, 0.5))]
    return shapes


def gem(cx, cy, s, c):
    return [poly([cx - s * 0.8, cy - s * 0.3, cx - s * 0.4, cy - s * 0.75, cx + s * 0.4, cy - s * 0.75,
                  cx + s * 0.8, cy - s * 0.3, cx, cy + s * 0.85], c),
            poly([cx - s * 0.4, cy - s * 0.3, cx + s * 0.4, cy - s * 0.3, cx, cy + s * 0.6], light(c, 0.25)),
            poly([cx - s * 0.3, cy - s * 0.7, cx, cy - s * 0.3, cx - s * 0.6, cy - s * 0.3], alpha("#ffffff", 0.5))]


def lens(cx, cy, s, c):
    return [bar(cx + s * 0.35, cy + s * 0.35, cx + s * 0.85, cy + s * 0.85, s * 0.25, WOOD),
            circle(cx - s * 0.1, cy - s * 0.1, s * 0.62, c), circle(cx - s * 0.1, cy - s * 0.1, s * 0.48, "#bfe6f5"),
            ell(cx - s * 0.4, cy - s * 0.45, s * 0.3, s * 0.2, alpha("#ffffff", 0.8))]


def seal(symbol):
    def draw(cx, cy, s, c):
        shapes = [circle(cx, cy, s * 0.85, dark(c, 0.3)), circle(cx, cy, s * 0.72, c)]
        ink = CREAM
        if symbol == "sun":
            shapes += [star(cx, cy, s * 0.55, ink, points=10, inner=0.6), circle(cx, cy, s * 0.28, c)]
        elif symbol == "moon":
            shapes += [circle(cx, cy, s * 0.45, ink), circle(cx + s * 0.2, cy - s * 0.1, s * 0.38, c)]
        elif symbol == "star":
            shapes += [star(cx, cy, s * 0.5, ink)]
        else:
            shapes += [ell(cx - s * 0.2, cy - s * 0.45, s * 0.4, s * 0.9, ink), rect(cx - 1, cy - s * 0.3, 2, s * 0.7, c)]
        return shapes
    return draw


def horseshoe(cx, cy, s, c):
    return [circle(cx, cy - s * 0.1, s * 0.8, c), circle(cx, cy - s * 0.1, s * 0.45, "#00000000"),
            ell(cx - s * 0.45, cy - s * 0.55, s * 0.9, s * 0.9, "#2a2d3a"),
            rect(cx - s * 0.45, cy - s * 0.1, s * 0.9, s * 0.9, "#2a2d3a"),
            rect(cx - s * 0.8, cy - s * 0.1, s * 0.35, s * 0.85, c), rect(cx + s * 0.45, cy - s * 0.1, s * 0.35, s * 0.85, c)]


def nail(cx, cy, s, c):
    return [rect(cx - s * 0.45, cy - s * 0.8, s * 0.9, s * 0.18, c),
            poly([cx - s * 0.12, cy - s * 0.65, cx + s * 0.12, cy - s * 0.65, cx + s * 0.1, cy + s * 0.6, cx, cy + s * 0.9,
                  cx - s * 0.1, cy + s * 0.6], c)]


def feather(cx, cy, s, c):
    return [ell(cx - s * 0.35, cy - s * 0.85, s * 0.7, s * 1.5, c), bar(cx, cy - s * 0.6, cx, cy + s * 0.9, 2, dark(c, 0.4))]


def candle(cx, cy, s, c):
    return [rect(cx - s * 0.3, cy - s * 0.3, s * 0.6, s * 1.1, c), ell(cx - s * 0.15, cy - s * 0.9, s * 0.3, s * 0.5, ORANGE),
            ell(cx - s * 0.07, cy - s * 0.72, s * 0.14, s * 0.25, "#fff3a0"), rect(cx - s * 0.55, cy + s * 0.75, s * 1.1, s * 0.15, BRASS)]


def crown(cx, cy, s, c):
    return [poly([cx - s * 0.85, cy + s * 0.5, cx - s * 0.85, cy - s * 0.5, cx - s * 0.4, cy, cx, cy - s * 0.8,
                  cx + s * 0.4, cy, cx + s * 0.85, cy - s * 0.5, cx + s * 0.85, cy + s * 0.5], c),
            circle(cx, cy + s * 0.2, s * 0.15, RED), circle(cx - s * 0.5, cy + s * 0.25, s * 0.1, BLUE),
            circle(cx + s * 0.5, cy + s * 0.25, s * 0.1, BLUE)]


def stone(cx, cy, s, c):
    return [ell(cx - s * 0.8, cy - s * 0.6, s * 1.6, s * 1.25, c), ell(cx - s * 0.45, cy - s * 0.45, s * 0.5, s * 0.3,
                                                                     alpha("#ffffff", 0.35))]


def rope(cx, cy, s, c):
    return [circle(cx, cy, s * 0.8, c), circle(cx, cy, s * 0.55, dark(c, 0.3)), circle(cx, cy, s * 0.42, c),
            circle(cx, cy, s * 0.2, dark(c, 0.3)), bar(cx + s * 0.6, cy + s * 0.4, cx + s * 0.9, cy + s * 0.9, 4, c)]


def lever(cx, cy, s, c):
    return [bar(cx - s * 0.5, cy + s * 0.6, cx + s * 0.4, cy - s * 0.6, s * 0.22, c), circle(cx + s * 0.45, cy - s * 0.65, s * 0.25, RED),
            rnd(cx - s * 0.85, cy + s * 0.45, s * 0.8, s * 0.4, 3, IRON)]


def card(cx, cy, s, c):
    shapes = [rnd(cx - s * 0.65, cy - s * 0.85, s * 1.3, s * 1.7, 4, PAPER)]
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        shapes.append(circle(cx + s * 0.4 * math.cos(a), cy + s * 0.4 * math.sin(a), s * 0.13, c))
    return shapes


def matches(cx, cy, s, c):
    return [rnd(cx - s * 0.8, cy - s * 0.35, s * 1.6, s * 0.9, 3, c), rect(cx - s * 0.8, cy - s * 0.05, s * 1.6, s * 0.25, dark(c, 0.4)),
            bar(cx - s * 0.2, cy - s * 0.3, cx + s * 0.3, cy - s * 0.95, 2.5, PAPER), circle(cx + s * 0.32, cy - s * 0.95, s * 0.12, RED)]


def lantern(cx, cy, s, c):
    return [rnd(cx - s * 0.5, cy - s * 0.55, s, s * 1.2, 4, c), rect(cx - s * 0.35, cy - s * 0.4, s * 0.7, s * 0.9, "#ffe08a"),
            ell(cx - s * 0.12, cy - s * 0.15, s * 0.24, s * 0.4, ORANGE), rect(cx - s * 0.6, cy + s * 0.6, s * 1.2, s * 0.2, c),
            circle(cx, cy - s * 0.75, s * 0.2, c)]


def chisel(cx, cy, s, c):
    return [rnd(cx - s * 0.2, cy - s * 0.9, s * 0.4, s * 0.8, 3, c),
            poly([cx - s * 0.12, cy - s * 0.1, cx + s * 0.12, cy - s * 0.1, cx + s * 0.18, cy + s * 0.9, cx - s * 0.18, cy + s * 0.9], SILVER)]


def box(cx, cy, s, c):
    return [rect(cx - s * 0.85, cy - s * 0.3, s * 1.7, s * 1.0, c), rnd(cx - s * 0.9, cy - s * 0.65, s * 1.8, s * 0.4, 4, light(c, 0.15)),
            rect(cx - s * 0.12, cy - s * 0.35, s * 0.24, s * 0.4, GOLD)]


def coin(cx, cy, s, c):
    return [circle(cx, cy, s * 0.8, dark(c, 0.25)), circle(cx, cy, s * 0.66, c), star(cx, cy, s * 0.35, dark(c, 0.3))]


def bell(cx, cy, s, c):
    return [poly([cx - s * 0.75, cy + s * 0.55, cx - s * 0.5, cy - s * 0.3, cx - s * 0.3, cy - s * 0.7, cx + s * 0.3, cy - s * 0.7,
                  cx + s * 0.5, cy - s * 0.3, cx + s * 0.75, cy + s * 0.55], c),
            circle(cx, cy + s * 0.7, s * 0.18, dark(c, 0.3)), circle(cx, cy - s * 0.8, s * 0.12, dark(c, 0.3))]


def book(cx, cy, s, c):
    return [rect(cx - s * 0.7, cy - s * 0.85, s * 1.4, s * 1.7, c), rect(cx - s * 0.7, cy - s * 0.85, s * 0.25, s * 1.7, dark(c, 0.3)),
            rect(cx - s * 0.2, cy - s * 0.5, s * 0.7, s * 0.15, GOLD), rect(cx + s * 0.6, cy - s * 0.75, s * 0.1, s * 1.5, PAPER)]


def shovel(cx, cy, s, c):
    return [bar(cx - s * 0.6, cy - s * 0.6, cx + s * 0.15, cy + s * 0.15, s * 0.14, WOOD),
            rect(cx - s * 0.85, cy - s * 0.9, s * 0.5, s * 0.16, WOOD),
            poly([cx + s * 0.05, cy + s * 0.25, cx + s * 0.25, cy + s * 0.05, cx + s * 0.9, cy + s * 0.5, cx + s * 0.5, cy + s * 0.9], c)]


def apple(cx, cy, s, c):
    return [circle(cx - s * 0.3, cy + s * 0.1, s * 0.55, c), circle(cx + s * 0.3, cy + s * 0.1, s * 0.55, c),
            rect(cx - 1.5, cy - s * 0.8, 3, s * 0.45, WOOD), ell(cx + 2, cy - s * 0.8, s * 0.5, s * 0.25, GREEN)]


def shell(cx, cy, s, c):
    shapes = [poly([cx, cy + s * 0.8, cx - s * 0.9, cy - s * 0.1, cx - s * 0.5, cy - s * 0.7, cx + s * 0.5, cy - s * 0.7,
                    cx + s * 0.9, cy - s * 0.1], c)]
    for k in (-2, -1, 0, 1, 2):
        shapes.append(bar(cx, cy + s * 0.75, cx + k * s * 0.32, cy - s * 0.55, 1.6, dark(c, 0.3)))
    return shapes


def bottle(cx, cy, s, c):
    return [rnd(cx - s * 0.5, cy - s * 0.3, s, s * 1.15, 5, c), rect(cx - s * 0.18, cy - s * 0.85, s * 0.36, s * 0.6, c),
            rect(cx - s * 0.22, cy - s * 0.95, s * 0.44, s * 0.18, WOOD), rect(cx - s * 0.35, cy, s * 0.7, s * 0.4, PAPER)]


def clock(cx, cy, s, c):
    return [rnd(cx - s * 0.8, cy - s * 0.9, s * 1.6, s * 1.8, 6, c), circle(cx, cy - s * 0.1, s * 0.55, PAPER),
            rect(cx - 1, cy - s * 0.5, 2, s * 0.4, INK), rect(cx - 1, cy - s * 0.12, s * 0.35, 2, INK)]


def hammer(cx, cy, s, c):
    return [bar(cx - s * 0.6, cy + s * 0.8, cx + s * 0.2, cy - s * 0.3, s * 0.2, WOOD),
            poly([cx - s * 0.2, cy - s * 0.8, cx + s * 0.3, cy - s * 0.9, cx + s * 0.9, cy - s * 0.2, cx + s * 0.5, cy + s * 0.05], c)]


def scissors(cx, cy, s, c):
    return [bar(cx - s * 0.2, cy + s * 0.2, cx + s * 0.8, cy - s * 0.8, 4, c), bar(cx + s * 0.2, cy + s * 0.2, cx - s * 0.8, cy - s * 0.8, 4, c),
            circle(cx - s * 0.4, cy + s * 0.5, s * 0.3, RED), circle(cx + s * 0.4, cy + s * 0.5, s * 0.3, RED),
            circle(cx - s * 0.4, cy + s * 0.5, s * 0.15, "#2a2d3a"), circle(cx + s * 0.4, cy + s * 0.5, s * 0.15, "#2a2d3a")]


def magnet(cx, cy, s, c):
    return [rect(cx - s * 0.8, cy - s * 0.6, s * 0.5, s * 1.2, c), rect(cx + s * 0.3, cy - s * 0.6, s * 0.5, s * 1.2, c),
            rect(cx - s * 0.8, cy + s * 0.3, s * 1.6, s * 0.4, c), rect(cx - s * 0.8, cy - s * 0.8, s * 0.5, s * 0.3, SILVER),
            rect(cx + s * 0.3, cy - s * 0.8, s * 0.5, s * 0.3, SILVER)]


def jug(cx, cy, s, c):
    """The water jug of item 45; its two upper water bands are the icon's parts d1, d2."""
    return [rnd(cx - s * 0.65, cy - s * 0.7, s * 1.3, s * 1.6, 6, c), rect(cx - s * 0.35, cy - s * 0.9, s * 0.7, s * 0.25, c),
            rnd(cx + s * 0.55, cy - s * 0.4, s * 0.35, s * 0.8, 4, dark(c, 0.2)),
            rect(cx - s * 0.5, cy + s * 0.45, s, s * 0.3, "#5ab0e8")]


def ring(cx, cy, s, c):
    return [circle(cx, cy + s * 0.2, s * 0.65, c), circle(cx, cy + s * 0.2, s * 0.45, "#2a2d3a"), gem(cx, cy - s * 0.55, s * 0.35, BLUE)[0]]


def fuse(cx, cy, s, c):
    return [rnd(cx - s * 0.35, cy - s * 0.7, s * 0.7, s * 1.4, 4, alpha("#e8f4ff", 0.85)), rect(cx - s * 0.45, cy - s * 0.9, s * 0.9, s * 0.3, c),
            rect(cx - s * 0.45, cy + s * 0.6, s * 0.9, s * 0.3, c), bar(cx, cy - s * 0.6, cx, cy + s * 0.6, 1.5, ORANGE)]


def photo(cx, cy, s, c):
    return [rect(cx - s * 0.8, cy - s * 0.65, s * 1.6, s * 1.3, PAPER), rect(cx - s * 0.65, cy - s * 0.5, s * 1.3, s * 0.9, c),
            circle(cx - s * 0.1, cy - s * 0.15, s * 0.22, "#e0b896"), poly([cx - s * 0.5, cy + s * 0.4, cx - s * 0.1, cy + s * 0.05,
                                                                          cx + s * 0.3, cy + s * 0.4], "#4a3a5a")]


def triangle(cx, cy, s, c):
    return [poly([cx, cy - s * 0.85, cx + s * 0.9, cy + s * 0.7, cx - s * 0.9, cy + s * 0.7], c),
            poly([cx, cy - s * 0.35, cx + s * 0.42, cy + s * 0.45, cx - s * 0.42, cy + s * 0.45], light(c, 0.3))]


def battery(cx, cy, s, c):
    return [rnd(cx - s * 0.4, cy - s * 0.7, s * 0.8, s * 1.6, 4, c), rect(cx - s * 0.15, cy - s * 0.9, s * 0.3, s * 0.2, SILVER),
            rect(cx - s * 0.4, cy + s * 0.3, s * 0.8, s * 0.6, "#2a2d3a"), text("+", cx - s * 0.4, cy - s * 0.55, s * 0.8, 10, "#ffffff", bold=True)]


def flute(cx, cy, s, c):
    shapes = [bar(cx - s * 0.9, cy + s * 0.5, cx + s * 0.9, cy - s * 0.5, s * 0.3, c)]
    for k in range(4):
        t = -0.4 + k * 0.25
        shapes.append(circle(cx + s * t * 1.8, cy - s * t, s * 0.08, "#2a2d3a"))
    return shapes


def tile(cx, cy, s, c):
    return [rnd(cx - s * 0.8, cy - s * 0.8, s * 1.6, s * 1.6, 4, c), rect(cx - s * 0.8, cy - 1, s * 1.6, 2, CREAM),
            rect(cx - 1, cy - s * 0.8, 2, s * 1.6, CREAM), circle(cx, cy, s * 0.25, CREAM)]


def medal(cx, cy, s, c):
    return [poly([cx - s * 0.5, cy - s * 0.9, cx - s * 0.1, cy - s * 0.9, cx + s * 0.1, cy - s * 0.1, cx - s * 0.3, cy - s * 0.1], RED),
            poly([cx + s * 0.5, cy - s * 0.9, cx + s * 0.1, cy - s * 0.9, cx - s * 0.1, cy - s * 0.1, cx + s * 0.3, cy - s * 0.1], BLUE),
            circle(cx, cy + s * 0.35, s * 0.55, c), star(cx, cy + s * 0.35, s * 0.35, light(c, 0.4))]


def wrench(cx, cy, s, c):
    return [bar(cx - s * 0.55, cy + s * 0.55, cx + s * 0.4, cy - s * 0.4, s * 0.25, c), circle(cx + s * 0.5, cy - s * 0.5, s * 0.4, c),
            rect(cx + s * 0.45, cy - s * 0.95, s * 0.3, s * 0.45, "#2a2d3a"), circle(cx - s * 0.6, cy + s * 0.6, s * 0.25, c)]


def locket(cx, cy, s, c):
    return [bar(cx - s * 0.5, cy - s * 0.9, cx, cy - s * 0.4, 1.5, c), bar(cx + s * 0.5, cy - s * 0.9, cx, cy - s * 0.4, 1.5, c),
            circle(cx - s * 0.3, cy, s * 0.42, c), circle(cx + s * 0.3, cy, s * 0.42, c),
            poly([cx - s * 0.7, cy + s * 0.12, cx + s * 0.7, cy + s * 0.12, cx, cy + s * 0.85], c)]


def board(cx, cy, s, c):
    shapes = [rect(cx - s * 0.85, cy - s * 0.85, s * 1.7, s * 1.7, dark(c, 0.3))]
    step = s * 1.5 / 4
    for r in range(4):
        for q in range(4):
            if (r + q) % 2 == 0:
                shapes.append(rect(cx - s * 0.75 + q * step, cy - s * 0.75 + r * step, step, step, c))
    return shapes


def hand(cx, cy, s, c):
    return [poly([cx - s * 0.1, cy + s * 0.9, cx + s * 0.1, cy + s * 0.9, cx + s * 0.06, cy - s * 0.3, cx + s * 0.3, cy - s * 0.35,
                  cx, cy - s * 0.95, cx - s * 0.3, cy - s * 0.35, cx - s * 0.06, cy - s * 0.3], c), circle(cx, cy + s * 0.7, s * 0.18, c)]


def can(cx, cy, s, c):
    return [rnd(cx - s * 0.7, cy - s * 0.55, s * 1.3, s * 1.45, 4, c), rect(cx + s * 0.2, cy - s * 0.9, s * 0.3, s * 0.4, IRON),
            rect(cx - s * 0.5, cy - s * 0.8, s * 0.5, s * 0.15, IRON), rect(cx - s * 0.45, cy, s * 0.8, s * 0.35, YELLOW)]


def drill(cx, cy, s, c):
    return [rnd(cx - s * 0.8, cy - s * 0.6, s * 1.2, s * 0.6, 4, c), rnd(cx - s * 0.55, cy - s * 0.1, s * 0.45, s * 0.95, 4, dark(c, 0.3)),
            poly([cx + s * 0.4, cy - s * 0.45, cx + s * 0.95, cy - s * 0.3, cx + s * 0.4, cy - s * 0.15], SILVER)]


def button(cx, cy, s, c):
    shapes = [circle(cx, cy, s * 0.75, c)]
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        shapes.append(circle(cx + dx * s * 0.22, cy + dy * s * 0.22, s * 0.1, dark(c, 0.45)))
    return shapes


def thimble(cx, cy, s, c):
    return [poly([cx - s * 0.6, cy + s * 0.75, cx - s * 0.45, cy - s * 0.5, cx + s * 0.45, cy - s * 0.5, cx + s * 0.6, cy + s * 0.75], c),
            ell(cx - s * 0.45, cy - s * 0.8, s * 0.9, s * 0.6, c), rect(cx - s * 0.62, cy + s * 0.55, s * 1.24, s * 0.2, dark(c, 0.3))]


def acorn(cx, cy, s, c):
    return [ell(cx - s * 0.5, cy - s * 0.35, s, s * 1.2, c), ell(cx - s * 0.6, cy - s * 0.65, s * 1.2, s * 0.6, dark(WOOD, 0.2)),
            rect(cx - 1.5, cy - s * 0.95, 3, s * 0.35, dark(WOOD, 0.4))]


def handle(cx, cy, s, c):
    return [bar(cx - s * 0.8, cy + s * 0.3, cx + s * 0.3, cy + s * 0.3, s * 0.2, c), bar(cx + s * 0.3, cy + s * 0.3, cx + s * 0.3, cy - s * 0.6, s * 0.2, c),
            rnd(cx + s * 0.2, cy - s * 0.95, s * 0.7, s * 0.35, 4, RED)]


def screwdriver(cx, cy, s, c):
    return [rnd(cx - s * 0.2, cy - s * 0.95, s * 0.4, s * 0.9, 5, c), rect(cx - s * 0.06, cy - s * 0.1, s * 0.12, s * 0.85, SILVER),
            rect(cx - s * 0.14, cy + s * 0.7, s * 0.28, s * 0.2, SILVER)]


def spring(cx, cy, s, c):
    pts = []
    for k in range(13):
        pts += [cx + (s * 0.6 if k % 2 else -s * 0.6), cy - s * 0.8 + k * s * 0.133]
    return [line(pts, c, 3)]


# --- the catalogue: id -> name, motif, colour -----------------------------------------------------

ITEMS = {
    1: ("Silver key", key, SILVER), 2: ("Handle", handle, IRON), 3: ("Button", button, PURPLE),
    4: ("Gear", gear, BRASS), 5: ("Screwdriver", screwdriver, RED), 6: ("Red tile", tile, RED),
    7: ("Red gem", gem, RED), 8: ("Blue gem", gem, BLUE), 9: ("Lens", lens, BRASS),
    10: ("Sun seal", seal("sun"), ORANGE), 11: ("Brass key", key, BRASS), 12: ("Horseshoe", horseshoe, SILVER),
    13: ("Nail", nail, IRON), 14: ("Pebble", stone, "#9a8f84"), 15: ("Feather", feather, "#e8eef6"),
    16: ("Candle", candle, "#f4ecd8"), 17: ("Moon seal", seal("moon"), BLUE), 18: ("Star seal", seal("star"), PURPLE),
    19: ("Leaf seal", seal("leaf"), GREEN), 20: ("Crown", crown, GOLD), 21: ("Marble", stone, "#5ac8c8"),
    22: ("Black stone", stone, "#2b2b33"), 23: ("Rope", rope, "#c9a46a"), 24: ("Lever", lever, IRON),
    25: ("Light card", card, YELLOW), 26: ("Matches", matches, RED), 27: ("Lantern", lantern, "#4a5668"),
    28: ("Chisel", chisel, WOOD), 29: ("White stone", stone, "#f2f2f2"), 30: ("Green gem", gem, GREEN),
    31: ("Yellow gem", gem, YELLOW), 32: ("Jewel box", box, PURPLE), 33: ("Token", coin, "#c0483f"),
    34: ("Bell", bell, BRASS), 35: ("Book", book, BLUE), 36: ("Shovel", shovel, SILVER),
    37: ("Apple", apple, RED), 38: ("Shell", shell, "#f2b8a0"), 39: ("Oil can", bottle, GREEN),
    40: ("Old clock", clock, WOOD), 41: ("Hammer", hammer, IRON), 42: ("Scissors", scissors, SILVER),
    43: ("Magnet", magnet, RED), 44: ("Coin", coin, GOLD), 45: ("Water jug", jug, "#b86a44"),
    46: ("Ring", ring, GOLD), 47: ("Fuse", fuse, BRASS), 48: ("Photo", photo, "#8ac4e0"),
    49: ("Triangle", triangle, ORANGE), 50: ("Thimble", thimble, SILVER), 51: ("Battery", battery, GREEN),
    52: ("Flute", flute, WOOD), 53: ("Blue tile", tile, BLUE), 54: ("Small key", key, "#7ad0c0"),
    55: ("Medal", medal, GOLD), 56: ("Wrench", wrench, IRON), 57: ("Locket", locket, GOLD),
    58: ("Acorn", acorn, "#b07a3a"), 59: ("Game board", board, "#e6dcc0"), 60: ("Clock hand", hand, INK),
    61: ("Gold key", key, GOLD), 62: ("Fuel", can, RED), 63: ("Drill", drill, ORANGE),
}

ICON_SIZE = 52


def item_picture(k, cx=0, cy=-6, s=17):
    name, motif, colour = ITEMS[k]
    return motif(cx, cy, s, colour)


def icon(k):
    """An item's icon: a tile with the item and its name; frame 2 lights the tile up (the selected item)."""
    name = ITEMS[k][0]
    h = ICON_SIZE / 2
    shapes = [rnd(-h, -h, ICON_SIZE, ICON_SIZE, 8, "#2f3346", frames=1),
              rnd(-h, -h, ICON_SIZE, ICON_SIZE, 8, "#6a5a22", frames=2),
              rnd(-h + 2, -h + 2, ICON_SIZE - 4, ICON_SIZE - 4, 7, "#fff2a8", frames=2)]
    shapes[2]["fill"] = alpha("#fff2a8", 0.22)
    shapes += item_picture(k)
    size = 9 if len(name) <= 9 else 8
    shapes.append(text(name, -h - 8, 13, ICON_SIZE + 16, size, CREAM, bold=True))
    return shapes


def jug_band(offset):
    """A water band of the jug (item 45); the icon's parts d1 and d2 are the two upper bands."""
    s = 17
    return [rect(-s * 0.5, -6 + s * offset, s, s * 0.28, "#5ab0e8")]


def count_field():
    """The count of a counted item, in a badge at the icon's top right corner."""
    return [circle(17, -17, 9, "#c0483f"),
            {"field": [8, -25, 18, 16], "size": 11, "bold": True, "align": "center", "fill": "#ffffff"}]


def slot_frame():
    h = ICON_SIZE / 2 + 3
    return [rnd(-h, -h, 2 * h, 2 * h, 10, "#22263a", frames=1),
            rnd(-h - 2, -h - 2, 2 * h + 4, 2 * h + 4, 11, GOLD, frames=2),
            rnd(-h + 2, -h + 2, 2 * h - 4, 2 * h - 4, 9, "#22263a", frames=2)]


def flying_copy():
    """One frame per item id: the item's picture alone, as it flies into the strip."""
    shapes = []
    for k in range(1, 64):
        shapes += on_frames([circle(0, -6, 24, alpha("#fff2a8", 0.35))] + item_picture(k), [k, k])
    return shapes


STRIP_W = 92


def strip():
    return [rect(0, 0, STRIP_W, 480, "#161822"), rect(STRIP_W - 3, 0, 3, 480, "#3a3f5a")]


def page_button(up):
    """A cap of the strip over the edge of the page window with a chevron: previous page on top, next below."""
    y0 = 0 if up else 435
    cy = 22 if up else 457
    d = -1 if up else 1
    return [rect(0, y0, STRIP_W, 45, "#1d2030"), rect(0, 43 if up else 435, STRIP_W, 2, "#3a3f5a"),
            rnd(18, cy - 15, 56, 30, 12, "#3a3f5a"),
            poly([46 - 13, cy - 6 * d, 46 + 13, cy - 6 * d, 46, cy + 8 * d], CREAM)]


# --- the close-up overlay --------------------------------------------------------------------------

CARD = (110, 60, 540, 400)  # x, y, w, h in the overlay's (= the stage's) coordinates
CARD_CX, CARD_CY = 380, 270


def overlay_frames(titles):
    x, y, w, h = CARD
    shapes = [rect(STRIP_W, 0, 800 - STRIP_W, 480, "#0b0d16cc"),
              rnd(x + 5, y + 7, w, h, 18, "#00000077"), rnd(x, y, w, h, 18, "#2c3258"),
              rnd(x + 8, y + 50, w - 16, h - 58, 12, "#eadfc4")]
    shapes = on_frames(shapes, [2, 6])
    for frame, title in titles.items():
        shapes += on_frames([text(title, x, y + 12, w, 22, GOLD, bold=True)], frame)
    return shapes


def spot(w, h, label):
    """A tappable place on a close-up: a dashed-looking ring with a small label."""
    return [rnd(-w / 2, -h / 2, w, h, 12, alpha("#ffffff", 0.18)), rnd(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, 10, alpha("#3a3f5a", 0.25)),
            text(label, -w / 2, h / 2 - 18, w, 11, INK, bold=True)]


def big(k, s=60):
    return item_picture(k, 0, 0, s)


def pickup(k):
    """The product waiting to be taken, with a glow behind it."""
    return [circle(0, 0, 52, alpha("#fff2a8", 0.55)), circle(0, 0, 40, alpha("#fff2a8", 0.6))] + item_picture(k, 0, 0, 34) + [
        text("Take " + ITEMS[k][0], -80, 46, 160, 13, INK, bold=True)]


def clock_view():
    """Item 40, the old clock, large: its empty gear place and the missing hand."""
    return [rnd(-150, -150, 300, 300, 24, WOOD), rnd(-138, -138, 276, 276, 20, dark(WOOD, 0.25)),
            circle(0, -10, 110, PAPER), circle(0, -10, 100, "#fbf4e0")] + [
        rect(-2 + 88 * math.cos(math.radians(a)), -12 + 88 * math.sin(math.radians(a)), 4, 4, INK) for a in range(0, 360, 30)]


def box_view():
    return [rect(-160, -60, 320, 170, PURPLE), rnd(-170, -110, 340, 60, 10, light(PURPLE, 0.15)),
            rect(-160, -10, 320, 10, dark(PURPLE, 0.3)), rnd(-22, -60, 44, 56, 6, GOLD), circle(0, -40, 8, "#2a2d3a"),
            rect(-3, -38, 6, 18, "#2a2d3a")]


def locket_view(open_):
    if not open_:
        return locket(0, 0, 120, GOLD)
    return [circle(-120, 20, 90, GOLD), circle(-120, 20, 76, dark(GOLD, 0.35)), circle(110, 20, 90, GOLD),
            circle(110, 20, 76, "#fbf4e0"), bar(-30, 20, 20, 20, 8, dark(GOLD, 0.3))]


def board_view():
    shapes = [rect(-170, -150, 340, 300, dark("#e6dcc0", 0.5)), rect(-160, -140, 320, 280, "#e6dcc0")]
    for r in range(4):
        for q in range(4):
            if (r + q) % 2 == 0:
                shapes.append(rect(-160 + q * 80, -140 + r * 70, 80, 70, "#c9b98e"))
    return shapes


def light_card_view():
    """Item 25: the card of lights; the first five of its eleven lamps are numbered in the order to press them."""
    shapes = [rnd(-190, -150, 380, 300, 16, PAPER), rnd(-180, -140, 360, 280, 12, "#f8f0da")]
    order = {0: 1, 1: 2, 2: 3, 3: 4, 4: 5}
    for k in range(11):
        a = math.radians(-90 + k * 360 / 11)
        cx, cy = 110 * math.cos(a), 10 + 110 * math.sin(a)
        on = k in order
        shapes.append(circle(cx, cy, 20, YELLOW if on else "#b8b0a0"))
        if on:
            shapes.append(text(str(order[k]), cx - 20, cy - 10, 40, 16, INK, bold=True))
    return shapes
