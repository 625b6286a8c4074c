"""Pictures of the staged mechanism and the collection views: the machine that takes the fuel and six
turns of the drill, the tray of black stones with the horse, the trunk with the white stones, the shelf
of seals with its three toys, and the desk with the journal. Same shape dicts as world_art.py."""
from art import CREAM, GOLD, INK, alpha, circle, dark, ell, light, line, on_frames, poly, rect, rnd, text

STEEL, IRON, WOOD, PAPER, GREEN, RED = "#a9b2c0", "#5b5f6e", "#8a5a34", "#efe3c2", "#3fa35c", "#d2463c"

# --- the six-stage machine, in its own coordinates (140 x 252) ------------------------------------------
CAP = (28, 28)                 # the fuel cap: the first spot
GAUGE = (62, 12)               # the fuel gauge; d2 shows it full
COVER = (10, 66, 120, 176)     # the bolted cover over the reward
BOLTS = [(38, 92), (102, 92), (38, 142), (102, 142), (38, 192), (102, 192)]
REWARD_AT = (70, 154)


def fuel_cap():
    return [circle(0, 0, 20, dark(RED, 0.3)), circle(0, 0, 16, RED), rect(-9, -3, 18, 6, light(RED, 0.3)),
            text("Fuel", -20, 22, 40, 10, CREAM, bold=True)]


def fuel_gauge(full):
    needle = [line([34, 26, 56 if full else 12, 8], INK, 3)]
    return [rnd(0, 0, 68, 36, 8, INK), rnd(3, 3, 62, 30, 6, CREAM),
            rect(6, 24, 20, 4, RED), rect(48, 24, 14, 4, GREEN)] + needle + [circle(34, 26, 3, INK)]


def bolt():
    return [circle(0, 0, 13, dark(STEEL, 0.45)), circle(0, 0, 10, STEEL),
            rect(-7, -2, 14, 4, dark(STEEL, 0.5))]


def bolt_spot():
    """The bolt that waits for the drill: a bright ring around it."""
    return [circle(0, 0, 22, alpha(GOLD, 0.35)), circle(0, 0, 17, alpha(GOLD, 0.0), stroke=GOLD, width=3)]


def drill():
    """The drill with its bit tip at the origin."""
    return [line([0, 0, 20, -20], dark(STEEL, 0.45), 5), rnd(16, -52, 40, 34, 8, "#e8832f"),
            rnd(20, -48, 32, 10, 4, light("#e8832f", 0.3)), rect(42, -22, 12, 34, dark("#e8832f", 0.35))]


def cover():
    x, y, w, h = COVER
    return [rnd(0, 0, w, h, 8, dark(STEEL, 0.2)), rnd(6, 6, w - 12, h - 12, 6, STEEL)]


def tool_body(last, gone, fall):
    """The housing on every frame, the gauge full once fuelled, each bolt until its turn, the open
    compartment once the cover is off."""
    x, y, w, h = COVER
    shapes = [rnd(0, 0, 140, 252, 12, IRON), rnd(4, 4, 132, 244, 10, light(IRON, 0.12)),
              rect(0, 56, 140, 4, dark(IRON, 0.3))]
    shapes += on_frames(fuel_gauge(False), 1)
    shapes += [{**s, "frames": [2, last]} for s in _moved(fuel_gauge(True), *GAUGE)]
    shapes += on_frames([rnd(x, y, w, h, 8, dark(STEEL, 0.2)), rnd(x + 6, y + 6, w - 12, h - 12, 6, STEEL),
                         text("Six bolts", x, y + h - 24, w, 12, INK, bold=True)], [1, fall - 1])
    for (bx, by), out in zip(BOLTS, gone):
        shapes += [{**s, "frames": [1, out - 1]} for s in _moved(bolt(), bx, by)]
        if out < fall:
            shapes += on_frames([circle(bx, by, 6, INK)], [out, fall - 1])
    shapes += on_frames([rnd(x, y, w, h, 8, "#22252e"), rnd(x + 8, y + 8, w - 16, h - 16, 6, "#2e323d")],
                        [fall, last])
    return shapes


def _moved(shapes, dx, dy):
    out = []
    for s in shapes:
        s = dict(s)
        for key in ("rect", "round", "ellipse", "box"):
            if key in s:
                v = list(s[key])
                v[0] += dx
                v[1] += dy
                s[key] = v
        for key in ("poly", "line"):
            if key in s:
                s[key] = [v + (dx if i % 2 == 0 else dy) for i, v in enumerate(s[key])]
        out.append(s)
    return out


# --- the collection views (their pictures in their own coordinates) ------------------------------------

def _tray():
    """A felt tray with three hollows for the stones and a stall for the horse."""
    return [rnd(0, 0, 600, 250, 16, dark(WOOD, 0.3)), rnd(8, 8, 584, 234, 12, "#2f5a44"),
            text("Stones and a horse", 0, 16, 600, 16, CREAM, bold=True),
            rnd(330, 50, 250, 180, 12, dark(WOOD, 0.1)), rnd(338, 58, 234, 164, 10, light(WOOD, 0.25))]


def _trunk():
    return [rnd(0, 0, 600, 250, 16, dark(WOOD, 0.35)), rnd(8, 8, 584, 234, 12, "#6b4a36"),
            rect(8, 120, 584, 6, dark(WOOD, 0.5)), text("The trunk", 0, 16, 600, 16, CREAM, bold=True)]


def _shelf():
    return [rnd(0, 0, 600, 250, 16, dark(WOOD, 0.3)), rnd(8, 8, 584, 234, 12, "#5a3b28"),
            rect(8, 118, 584, 10, dark(WOOD, 0.55)), rect(8, 230, 584, 10, dark(WOOD, 0.55)),
            text("Seals and toys", 0, 16, 600, 16, CREAM, bold=True)]


def _desk():
    """Closed, only the journal shows (the opener): the view's other contents lie beside it."""
    return []


COLLECTION_LOOKS = {
    "Symbol78copy_812": {"art": _tray, "spots": [(70, 110), (170, 110), (270, 110), (350, 70)]},
    "Symbol84_757": {"art": _trunk, "spots": [(120, 170), (280, 170), (70, 70)]},
    # pickups pt2, pt1, pt3, pt4 on the upper board, the three toys on the lower one
    "Symbol87_698": {"art": _shelf, "spots": [(90, 75), (210, 75), (330, 75), (450, 75),
                                              (110, 180), (290, 180), (470, 180)], "glass": (40, 136)},
    # the two pickups inside the journal's close-up, in stage coordinates
    "Symbol50_304": {"art": _desk, "spots": [(240, 240), (360, 240)]},
}


def part(name, frames):
    """A toy on the lower shelf; pressed, it plays once: the top spins, the bird nods, the box opens."""
    mid = max(2, frames // 2)
    if name == "m1":  # a spinning top: the stripe turns over its frames
        shapes = [poly([-22, -6, 22, -6, 0, 26], "#3d7fd6"), rect(-3, -22, 6, 16, INK)]
        shapes += on_frames([rect(-20, -6, 40, 6, GOLD)], [1, 1])
        shapes += [{**rect(-20 + 6 * (f % 3), -6, 16, 6, GOLD), "frames": [f, f]} for f in range(2, frames + 1)]
        return shapes + [rect(-30, -30, 60, 60, alpha(CREAM, 0.01))]
    if name == "m2":  # a bird that dips its beak
        up = [ell(-18, -12, 36, 26, RED), circle(14, -16, 9, RED), poly([22, -18, 32, -14, 22, -12], GOLD)]
        down = [ell(-18, -12, 36, 26, RED), circle(16, -2, 9, RED), poly([24, 0, 32, 8, 22, 4], GOLD)]
        return (on_frames(up, [1, 1]) + on_frames(down, [2, mid]) + on_frames(up, [mid + 1, frames])
                + [rect(-24, 14, 48, 6, dark(WOOD, 0.4)), rect(-30, -30, 64, 56, alpha(CREAM, 0.01))])
    # a music box whose lid opens and stays open
    return ([rect(-26, -4, 52, 28, "#8d5bc4")] + on_frames([rect(-26, -14, 52, 10, light("#8d5bc4", 0.2))], [1, 1])
            + on_frames([poly([-26, -4, 26, -4, 20, -30, -20, -30], light("#8d5bc4", 0.2))], [2, frames])
            + on_frames([circle(10, -40, 4, GOLD), rect(13, -56, 2, 16, GOLD)], [mid, frames])
            + [rect(-30, -30, 60, 56, alpha(CREAM, 0.01))])


def glass():
    """A glass front over the lower shelf; it takes no taps."""
    return [rnd(0, 0, 520, 96, 8, alpha("#cfe8f5", 0.16)), line([20, 12, 60, 84], alpha("#ffffff", 0.4), 3)]


def journal_closed():
    return [rnd(0, 90, 170, 150, 8, "#3a2416"), rnd(6, 96, 158, 138, 6, "#6a3f2a"),
            text("Journal", 0, 140, 170, 20, GOLD, bold=True), text("tap to open", 0, 172, 170, 12, CREAM)]


def journal_pages(n):
    """One page a frame; the number in the corner says how far the reader is."""
    shapes = [rnd(0, 0, 200, 250, 8, "#3a2416"), rnd(6, 6, 188, 238, 6, PAPER)]
    for f in range(1, n + 1):
        lines = [rect(20, 40 + 22 * i, 150 - 20 * ((i + f) % 3), 4, alpha(INK, 0.45)) for i in range(8)]
        shapes += on_frames(lines + [text("%d / %d" % (f, n), 120, 222, 70, 12, INK, bold=True)], [f, f])
    shapes += on_frames([text("tap to turn", 20, 222, 100, 12, dark(PAPER, 0.5))], [1, n - 1])
    return shapes


def desk_top(px, py):
    """The journal's close-up: the pickups lie on the desk beside the open journal."""
    return on_frames([rnd(px + 30, py + 130, 320, 170, 12, "#7a5030"),
                      text("On the desk", px + 30, py + 140, 320, 14, CREAM, bold=True)], 2)
