"""The puzzles: the timelines of the puzzle views (closed picture, close-up, socket, face, success
animation, solved frame) and of the eleven lights, with the pieces their faces hold.

The frame numbers, sockets and rewards come from the game's puzzle table (assets/tables/puzzle_views.json),
the orders, targets and neighbour lists from the solution tables (assets/tables/sequences.json, dials.json,
swaps.json), the same files the game's C++ rows are written from. The pictures are SVG files under assets/art/; the
clue views' and the faces' pictures show these solutions.
"""
import math
import os
import re

import game_tables as tables

HERE = os.path.dirname(__file__)
PANEL = (130, 62, 640, 330)       # the open view's framed panel, in stage coordinates (world_lib.PANEL)
BACK_AT = (470, 412)              # where a view's own back button lies, in stage coordinates


def _views():
    return {row["cls"]: {
        "opener": row["opener"], "socket": [(k, p) for k, p in row["socket"]],
        "face": row.get("faceFrame", 0), "play": row.get("playFrom"), "solved": row.get("solvedFrame"),
        "reward": row.get("reward", 0), "reset": row.get("resetFrame", 0), "mark": row.get("placedMark"),
    } for row in tables.rows("puzzle_views")}


_SEQUENCES = tables.load("sequences")
VIEWS = _views()
SEVEN_ORDER = _SEQUENCES["sevenButtonOrder"]["order"]
LIGHT_ORDER = _SEQUENCES["lightOrder"]["order"]
WATCH_ORDER = _SEQUENCES["watchOrder"]["order"]
LIGHT_COUNT = _SEQUENCES["lightOrder"]["count"]
DIALS = {row["cls"]: {"targets": row["crctArr"][1:], "symbols": row["symbols"], "clue": row["clueEntry"],
                      "hint": row.get("hasHint", False)}
         for row in tables.rows("dials")}
SWAPS = {row["cls"]: {"start": row["frmArr"][1:], "next": row["nextArr"][1:], "goal": [tuple(g) for g in row["goal"]]}
         for row in tables.rows("swaps")}

# The clue views and the puzzle whose solution each shows. The solution is the picture of its own symbol
# Clue_<puzzle>, written from the tables by clue_pictures.py, lying on the view's open close-up (frame 2).
CLUES = {"Symbol40_996": "Symbol57_262", "Symbol24_740": "Symbol75_127", "Symbol33_843": "Symbol69_83",
         "Symbol30_786": "Symbol81_862"}
LIGHTS = "Symbol435_946"
# The other clues lie on a frame of another holder: the lights' order on item 25's card, the buttons'
# order on the seven buttons' lid.
CLUE_HOLDERS = {LIGHTS: ("Symbol545_404", 1), "Symbol65_161": ("Lid_Symbol65_161", 1)}
PUZZLES = set(VIEWS) | {LIGHTS}
HINT_OF = {"Symbol81_862": "Symbol579copy16_867"}

# --- where the pieces of each face lie, in the panel's own coordinates (0..640, 0..330) --------------
SWAP_LAYOUT = {
    # the ring 1-2-3-4 with piece 5 beside piece 2
    "Symbol57_262": {1: (150, 90), 2: (330, 90), 3: (330, 240), 4: (150, 240), 5: (500, 90)},
    # two triangular racks of three blocks
    "Symbol75_127": {1: (170, 70), 2: (90, 230), 3: (250, 230), 4: (470, 70), 5: (390, 230), 6: (550, 230)},
}
CELL_GRID = {1: (0, 0), 3: (1, 0), 4: (2, 0), 11: (3, 0), 2: (0, 1), 5: (1, 1), 6: (2, 1), 10: (3, 1),
             7: (0, 2), 13: (1, 2), 12: (2, 2), 9: (3, 2), 8: (0, 3), 14: (1, 3), 15: (2, 3), 16: (3, 3)}
SWAP_LAYOUT["Symbol91_935"] = {k: (200 + 80 * c, 58 + 76 * r) for k, (c, r) in CELL_GRID.items()}
# Watch and repeat: pieces 1, 3, 5, 8 slide right to x 490, the others down to y 265 (face coordinates
# of a view placed at (160, 130)); distinct rows and columns keep the slid pieces apart.
WATCH_AT = {1: (120, -10), 2: (40, 60), 3: (200, 60), 4: (120, 130), 5: (280, 130), 6: (200, 200),
            7: (360, 40), 8: (400, 200)}


SOCKET_AT = (160, 70)     # the socket's corner in the panel: centred across it
SOCKET_ITEM_SCALE = 1.8  # an item in a socket, as large as its icon's drawing times this


def _socket_slot(i, n):
    """Centre of the i-th item's hollow in the socket (320 x 190): the row centred, 74 px apart."""
    return 160 + (i - (n - 1) / 2) * 74, 95


LIGHT_DOME = (250, -150)
# The lamps stand as the stars of a sky, offsets from the dome's centre; the lamps to light in order make
# one figure (see the star chart of item 25). Each pair lies at least 58 apart across or down, so the
# lamps' 56 px square targets never touch.
LIGHT_STARS = {1: (-106, -20), 2: (-48, -76), 3: (10, -36), 4: (68, -86), 5: (104, -24), 6: (-84, 40),
               7: (-24, 26), 8: (38, 30), 9: (-42, 100), 10: (22, 100), 11: (96, 60)}


def _light_position(k):
    return LIGHT_DOME[0] + LIGHT_STARS[k][0], LIGHT_DOME[1] + LIGHT_STARS[k][1]


def amend(symbols, child):
    """Lays each clue picture on its holder, beneath the holder's own children."""
    holders = {view: (puzzle, 2) for view, puzzle in CLUES.items()}
    holders.update({holder: (puzzle, frame) for puzzle, (holder, frame) in CLUE_HOLDERS.items()})
    for holder, (puzzle, frame) in holders.items():
        symbols["Clue_" + puzzle] = {"frames": 1, "children": []}
        symbols[holder]["children"].insert(0, child("clue", "Clue_" + puzzle, frame))


def place(builder, cls, name, x, y, frames, scene):
    """Defines the puzzle `cls` (once) and returns its placement at (x, y) in its holder."""
    if cls == LIGHTS:
        _lights(builder)
    else:
        _view(builder, cls, x, y)
    return builder.child(name, cls, frames, x=x, y=y)


def _define(builder, name, frames=1, labels=None, children=None):
    """A clip class; one of several frames stops on frame 1 unless the game's code drives it."""
    if name in builder.defined:
        return
    builder.defined.add(name)
    scripted = name in PUZZLES or name == "Symbol168copy_947"
    builder.sym(name, frames, labels, children, stops=[1] if frames > 1 and not scripted else None)


def _lights(builder):
    c = builder.child
    children = []
    for k in range(1, LIGHT_COUNT + 1):
        lx, ly = _light_position(k)
        children.append(c("m%d" % k, "Symbol168copy_947", [1, 1], x=lx, y=ly))
    _define(builder, LIGHTS, 2, None, children)
    _define(builder, "Symbol168copy_947", 13, {"end": 13}, None)


# Puzzles that are the one thing of their view: the closed picture stands large and centred across the
# panel, its middle above the message card that a hint opens over the panel's lower half (from y 230).
LID_ALONE = set()
LID_BOX = (450, 96, 320, 176)  # stage: centre x, top, widest, tallest
LID_MAX_SCALE = 2.0


def _lid_size(cls):
    head = open(os.path.join(HERE, "..", "art", "puzzles", "Lid_%s.svg" % cls)).readline()
    m = re.search(r'viewBox="[-\d.]+ [-\d.]+ ([\d.]+) ([\d.]+)"', head)
    return float(m.group(1)), float(m.group(2))


def _lid_place(cls, x, y):
    """Where the closed picture lies in the puzzle clip placed at (x, y), and its scale."""
    if cls not in LID_ALONE:
        return 0, 0, 1
    w, h = _lid_size(cls)
    s = max(1.0, round(min(LID_MAX_SCALE, LID_BOX[2] / w, LID_BOX[3] / h), 2))  # a large one keeps its size
    return round(LID_BOX[0] - x - w * s / 2, 1), LID_BOX[1] - y, s


def _view(builder, cls, x, y):
    v = VIEWS[cls]
    c = builder.child
    ox, oy = PANEL[0] - x, PANEL[1] - y            # the panel's corner in the view's coordinates
    last = max(v["solved"], v["reset"])
    face = v["face"]
    inner_to = face or 2                          # close-up and face frames
    anim = [v["play"], v["solved"] - 1]
    lx, ly, ls = _lid_place(cls, x, y)
    children = [c(v["opener"], "Lid_" + cls, 1, x=lx, y=ly, **({"scale": ls} if ls != 1 else {}))]
    if v["mark"]:
        children.append(c(v["mark"], "Placed_" + cls, 1, x=lx + 8 * ls, y=ly + 8 * ls,
                          **({"scale": ls} if ls != 1 else {})))
    children.append(c("Down_btn", "ViewBack", [2, inner_to], x=BACK_AT[0] - x, y=BACK_AT[1] - y))
    if v["socket"]:
        sx0, sy0 = ox + SOCKET_AT[0], oy + SOCKET_AT[1]
        children.append(c("socket", "Socket_" + cls, 2, x=sx0, y=sy0))
        for i, (item, pic) in enumerate(v["socket"]):
            sx, sy = _socket_slot(i, len(v["socket"]))
            children.append(c(pic, "Placed%d" % item, 2, x=sx0 + sx, y=sy0 + sy, alpha=0))
            _define(builder, "Placed%d" % item)
        # The tap target lies above the hollows and what sits in them (a placed picture at alpha 0 would
        # still take the pointer), so a tap on a hollow reaches the socket.
        children.append(c("mc1", "SocketTap", 2, x=sx0, y=sy0))
        _define(builder, "Socket_" + cls)
        _define(builder, "SocketTap")
    if face:
        children += _face(builder, cls, face, ox, oy)
    children.append(c("door", "Opening_" + cls, anim, x=ox, y=oy,
                      keys=[{"frame": anim[0], "alpha": 1.0, "y": oy}, {"frame": anim[1], "alpha": 0.0, "y": oy - 60}]))
    if v["reward"]:
        children.append(c("pt2", "Reward%d" % v["reward"], v["solved"], x=56, y=44))
        _define(builder, "Reward%d" % v["reward"])
    labels = {"end": v["solved"], "reset": v["reset"]} if v["reset"] else None
    _define(builder, cls, last, labels, children)
    _define(builder, "Lid_" + cls)
    if v["mark"]:
        _define(builder, "Placed_" + cls)
    _define(builder, "Opening_" + cls)


def _face(builder, cls, frame, ox, oy):
    c = builder.child
    out = []
    if cls == "Symbol65_161":
        for k in range(1, 8):
            out.append(c("d%d" % k, "Symbol10copy_174", frame, x=ox + 80 + 80 * (k - 1), y=oy + 190))
        # beneath the buttons: each button's sign engraved above it
        out.insert(0, c("plate", "ButtonPlate", frame, x=ox, y=oy))
        _define(builder, "ButtonPlate")
        # the button clip is played by the face: a press stretch from "a2", a release from "a3"
        builder.sym("Symbol10copy_174", 20, {"a2": 2, "a3": 11})
        builder.defined.add("Symbol10copy_174")
    elif cls == "Symbol71_285":
        for k, (px, py) in WATCH_AT.items():
            out.append(c("m%d" % k, "WatchPiece%d" % k, frame, x=px, y=py))
            _define(builder, "WatchPiece%d" % k)
        out.append(c("gtn", "WatchBanner", frame, x=ox + 170, y=oy + 12))
        _define(builder, "WatchBanner")
    elif cls in SWAPS:
        s = SWAPS[cls]
        lay = SWAP_LAYOUT[cls]
        out.append(c("ways", "Ways_" + cls, frame, x=ox, y=oy))
        _define(builder, "Ways_" + cls)
        pieces = max(lay)
        for k in range(1, pieces + 1):
            px, py = lay[k]
            # a cell that no list wires stays an empty cell
            piece = "Piece_" + cls if k < len(s["start"]) + 1 else "Dead_" + cls
            out.append(c("m%d" % k, piece, frame, x=ox + px, y=oy + py))
        if pieces > len(s["start"]):
            _define(builder, "Dead_" + cls)
        frames = max(s["start"])
        _define(builder, "Piece_" + cls, frames, None, None)
    elif cls in DIALS:
        d = DIALS[cls]
        n = len(d["targets"])
        for k in range(1, n + 1):
            out.append(c("d%d" % k, "Dial_" + cls, frame, x=ox + 320 - 62 * n + 124 * (k - 1) + 62, y=oy + 170))
        _define(builder, "Dial_" + cls, d["symbols"], None, None)
        if d["hint"]:
            out.append(c("hint", HINT_OF[cls], frame, x=ox + 600, y=oy + 290))
    return out
