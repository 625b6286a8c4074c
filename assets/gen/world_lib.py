"""The zoom boards of the scenes, their views and every content clip in them.

Every board lies at the scene's origin with its views m1..mN (also at the origin: a view draws its closed
look where it stands in the scene and its open close-up over the whole scene area) and, above them, its
zoom buttons d1..dN over the closed looks. Doors of the scene lie beneath the board (library.py), so an
open view covers them.
"""
import os
import re

import mechanisms_lib
import puzzles_lib
import game_tables as tables
import usespots_lib
from world_places import BOARDS, SCENE_CLIPS

PANEL = (130, 62, 640, 330)  # the framed close-up inside an open view
SMALL = 56                   # the size of a content on a closed look

# View class -> (frames, open frames (from, to), closed-look frames).
VIEW_FRAMES = {
    "Symbol7_119": (4, (2, 3), [1, 4]),
    # Its last frame is the open look after both uses: the spots in it stay on screen.
    "Symbol6_347": (4, (2, 4), [1]),
    "Symbol9_182": (113, (2, 113), [1]),
    "Symbol42_1034": (25, (2, 24), [1, 25]),
}
CLOSEUP = (3, (2, 2), [1, 3])
GENERIC = (2, (2, 2), [1])

# Places for closed looks in a scene, clear of the doors, the arrows, the strip and the corner buttons.
TOP = [(140, 50, 88, 60), (236, 50, 88, 60), (332, 50, 88, 60), (428, 50, 88, 60), (524, 50, 88, 60)]
LEFT = [(212, 118, 92, 62), (212, 188, 92, 62), (212, 258, 92, 58)]
RIGHT = [(496, 118, 92, 62), (496, 188, 92, 62), (496, 258, 92, 58)]
BOTTOM = [(172, 326, 90, 58), (270, 326, 90, 58), (440, 326, 90, 58), (538, 326, 90, 58), (636, 326, 84, 58)]
CELLS = {"main": TOP + LEFT + RIGHT + BOTTOM, "f1": TOP + LEFT, "f2": [(290, 86, 220, 150)],
         "f3": LEFT + RIGHT, "f5": BOTTOM + TOP}
DEFAULT_CELLS = TOP + LEFT + RIGHT + BOTTOM
FIXED_CELLS = {("main", 20): (327, 124, 146, 196)}   # the exit view is the great front door

# Where each reachable view's closed look lies, what it is and what the player calls it. Each sits on a
# part of its backdrop that suits the thing (wall things on the wall, chests on the floor), clear of the
# doors, the arrows, the clock, the corner buttons and each other.
PLACES = {
    ("main", 16): (216, 54, 90, 64, "painting", "Portrait"),
    ("main", 17): (224, 126, 76, 56, "note", "Note"),
    ("main", 4): (214, 190, 94, 54, "shelf", "Wall shelf"),
    ("main", 2): (220, 254, 84, 58, "safe", "Wall safe"),
    ("main", 15): (494, 54, 90, 64, "painting", "Painting"),
    ("main", 11): (494, 126, 90, 56, "cabinet", "Glass cabinet"),
    ("main", 9): (500, 190, 80, 56, "safe", "Iron safe"),
    ("main", 10): (496, 254, 86, 58, "lockbox", "Button box"),
    ("main", 12): (104, 52, 96, 70, "cabinet", "Tile cabinet"),
    ("main", 3): (160, 330, 94, 60, "chest", "Chest"),
    ("main", 6): (264, 334, 84, 56, "lockbox", "Lockbox"),
    ("main", 13): (452, 334, 84, 56, "lockbox", "Strongbox"),
    ("main", 14): (546, 326, 92, 64, "drawer", "Drawers"),
    ("main", 21): (648, 334, 76, 56, "drawer", "Small drawers"),
    ("main", 20): (327, 124, 146, 196, "exit", "Front door"),
    ("f1", 5): (110, 60, 92, 66, "cabinet", "Glass cabinet"),
    ("f1", 6): (260, 140, 88, 62, "lockbox", "Lockbox"),
    ("f1", 11): (110, 212, 88, 62, "safe", "Small safe"),
    ("f1", 10): (280, 60, 96, 66, "cabinet", "Cupboard"),
    ("f1", 4): (340, 326, 92, 60, "chest", "Toy chest"),
    ("f1", 12): (602, 326, 96, 62, "chest", "Chest"),
    ("f1", 3): (684, 112, 60, 60, "note", "Note"),
    ("f1", 9): (680, 192, 68, 60, "painting", "Small painting"),
    ("f2", 1): (290, 86, 220, 150, "onwall", "Landscape"),
    ("f3", 1): (500, 222, 110, 58, "chest", "Toolbox"),
    ("f3", 3): (150, 220, 112, 60, "drawer", "Bench drawers"),
    ("f3", 2): (624, 296, 88, 62, "safe", "Floor safe"),
    ("f4", 1): (576, 222, 96, 72, "lockbox", "Star box"),
    ("f5", 1): (240, 90, 84, 70, "painting", "Painting"),
    ("f5", 2): (476, 90, 84, 70, "safe", "Alms box"),
    ("f5", 3): (160, 384, 60, 56, "note", "Note"),
    ("f8", 1): (150, 70, 130, 90, "painting", "Map"),
    ("f8", 2): (190, 242, 80, 76, "drawer", "Desk drawers"),
    ("f8", 3): (350, 242, 80, 76, "safe", "Desk safe"),
    ("f8", 4): (440, 92, 90, 64, "lockbox", "Dial box"),
    ("f9", 1): (96, 176, 150, 112, "onwall", "Deposit boxes"),
    ("f10", 1): (276, 96, 56, 56, "note", "Note"),
    ("f10", 2): (520, 240, 140, 80, "chest", "Trunk"),
    ("f10", 3): (300, 232, 84, 86, "drawer", "Dresser"),
    ("f10", 4): (560, 150, 100, 56, "shelf", "Shelf"),
}
# Where the clips lying on a closed look start, when not right beside it.
CLOSED_AT = {("f9", 1): (574, 170)}

# Clips whose timeline other code drives: frame counts, labels, stops, and the children code names.
SPECIAL = {
    "Symbol1copy17_895": {"frames": 2, "sub_step": 50, "sub_origin": (-125, 0)},
    "l_lkj__900": {"frames": 35}, "hjohjo_907": {"frames": 37}, "jkpkjp_902": {"frames": 36},
    "ghjohjo_904": {"frames": 34}, "fghighi_898": {"frames": 34}, "Symbol217_896": {"frames": 32},
    "Symbol1copy33_875": {"frames": 319, "stops": [1]},
    "Symbol4copy13_876": {"frames": 42, "stops": [1], "extra": [("mc", "TapArea", 2)]},
    "Symbol432_881": {"frames": 16, "stops": [1]},
    "Symbol168copy_947": {"frames": 13, "stops": [1], "labels": {"end": 13}},
    "Symbol421_355": {"frames": 37, "stops": [1]},
    "Symbol68copy7_210": {"frames": 9, "stops": [1]},
    "Symbol425_873": {"extra": [("mc", "TapArea", 2)]},
    "Symbol6copy_827": {"extra": [("horse", "HorseBody", 2)]},
    "Symbol4copy2_819": {"extra": [("horse", "HorseBody", 2)]},
    "Symbol435_946": {"sub_step": 46},
}
# Classes the shell's library defines itself (timeline-only clips): placed here, defined there.
DEFINED_ELSEWHERE = {"Symbol10copy_174"}
# The pickups (assets/tables/pickups.json): the item each shows, and the child that shows it where it is
# not pt2.
PICKUP_ITEMS = {row["cls"]: row["item"] for row in tables.rows("pickups")}
HOTSPOTS = {row["cls"]: row["hotspot"] for row in tables.rows("pickups") if "hotspot" in row}
# A horse that gives an item shows it as its pt2 (assets/tables/horses.json).
for _horse in tables.rows("horses"):
    if "gives" in _horse:
        SPECIAL[_horse["cls"]]["item"] = _horse["gives"]


def _view_class(board, k, cls):
    return "GenericView_%s_%d" % (BOARDS[board]["scene"], k) if cls == "GenericView" else cls


ROLES = {}


def _note_roles():
    for b in BOARDS.values():
        for k, (cls, kind, reach, contents) in b["views"].items():
            for c in contents:
                ROLES[c[0]] = ""
    import world_places
    src = open(world_places.__file__).read()
    for cls, role in re.findall(r"\('([^']+)', [^\n]*\),  # ([^\n]*)", src):
        ROLES[cls] = role


class Builder:
    def __init__(self, sym, child):
        self.sym, self.child = sym, child
        self.defined = set()

    def define(self, name, frames=1, labels=None, children=None, stops=None):
        if name in DEFINED_ELSEWHERE or name in self.defined:
            return
        self.defined.add(name)
        return self.sym(name, frames, labels, children, stops=stops)

    # --- a content clip and everything it holds ---
    def content(self, cls, name, x, y, frames, subs, scene, small=False):
        """Defines cls (once) with its children `subs` and returns its placement."""
        if usespots_lib.owns(cls):
            return usespots_lib.content(self, cls, name, x, y, frames, subs, scene, small)
        if cls in puzzles_lib.PUZZLES:
            return puzzles_lib.place(self, cls, name, x, y, frames, scene)
        if cls in mechanisms_lib.CLASSES:
            return mechanisms_lib.place(self, cls, name, x, y, frames, subs, scene)
        if cls in ("UnnamedHolder", "UnnamedPicture"):
            cls = "%s_%s" % (cls, name)
        role = ROLES.get(cls, "")
        special = SPECIAL.get(cls, {})
        inner = [s for s in subs if s[2] == "inner"]
        own_frames = special.get("frames", 2 if inner else 1)
        stops = special.get("stops", [1] if inner else None)
        children = []
        for i, (scls, sholder, slook, sname) in enumerate(subs):
            step = special.get("sub_step", 60)
            ox, oy = special.get("sub_origin", (14, 10))
            sx, sy = (ox + step * i, oy) if slook != "inner" else (30 + 140 * i - x + PANEL[0], 120 - y + PANEL[1])
            span = [2, own_frames] if slook == "inner" else special.get("sub_frames", [1, own_frames])
            children.append(self.content(scls, sname or scls, sx, sy, span, self.subs_of(scls, sname), scene))
        for cname, ccls, cframes in special.get("extra", []):
            children.append(self.child(cname, ccls, x=10, y=10))
            self.define(ccls, cframes, stops=[1] if cframes > 1 else None)
        item = special.get("item", PICKUP_ITEMS.get(cls))
        if item is not None:
            hot = HOTSPOTS.get(cls, "pt2")
            self.define("LyingItem%d" % item)
            children.append(self.child(hot, "LyingItem%d" % item, x=SMALL_HALF if small else 56,
                                       y=SMALL_HALF if small else 44))
        self.define(cls, own_frames, special.get("labels"), children, stops)
        return self.child(name, cls, frames, x=x, y=y)

    def subs_of(self, holder_cls, holder_name):
        out = []
        for c in self.all_contents:
            if c[1] is None or c[1] not in (holder_cls, holder_name):
                continue
            names = re.match(r".*\b(\w)1\.\.\1(\d+)", (c[3] or "") + " " + ROLES.get(c[0], ""))
            if names:  # several instances of one class, named d1..d7 or m1..m11
                out += [(c[0], c[1], c[2], "%s%d" % (names.group(1), i)) for i in range(1, int(names.group(2)) + 1)]
            else:
                out.append(c)
        return out

    # --- a view ---
    def view(self, board, k, cls, kind, reach, contents, cell):
        scene = BOARDS[board]["scene"]
        vcls = _view_class(board, k, cls)
        frames, (o1, o2), _closed = VIEW_FRAMES.get(cls, GENERIC if cls == "GenericView" else CLOSEUP)
        if cls == "Symbol36_886":
            frames, (o1, o2) = 3, (2, 2)
        self.all_contents = contents
        children = [self.child("Down_btn", "ViewBack", [o1, o2], x=470, y=412)]
        tops = [c for c in contents if c[1] is None]
        laid = {} if cls in OWN_LAYOUT else _lay_out([(c[3] or c[0], c[0], c[3]) for c in tops if c[2] != "closed"
                         and not ROLES.get(c[0], "").startswith("hint")])
        grid = hints = closed_i = 0
        in_grid = [c[0] for c in tops if c[2] != "closed" and not ROLES.get(c[0], "").startswith("hint")
                   and (c[3] or c[0]) not in laid]
        if len(in_grid) == 1 and in_grid[0] in puzzles_lib.VIEWS:
            puzzles_lib.LID_ALONE.add(in_grid[0])
        for ccls, _, clook, cname in tops:
            name = cname or ccls
            subs = self.subs_of(ccls, cname)
            role = ROLES.get(ccls, "")
            if clook == "closed":
                ox, oy = CLOSED_AT.get((scene, k), (cell[0] + cell[2] + 6, cell[1]))
                cx = ox + closed_i * (SMALL + 6)
                closed_i += 1
                children.append(self.content(ccls, name, cx, oy, 1, subs, scene, small=True))
            elif role.startswith("hint"):
                children.append(self.content(ccls, name, 730 - 56 * hints, 350, [o1, o2], subs, scene))
                hints += 1
            elif name in laid:
                lx, ly, scale = laid[name]
                usespots_lib.PLACED_SCALE[ccls] = scale
                placed = self.content(ccls, name, lx, ly, [o1, o2], subs, scene)
                children.append({**placed, "scale": scale} if scale != 1.0 else placed)
            else:
                gx, gy = 160 + 150 * (grid % 4), 130 + 130 * (grid // 4)
                grid += 1
                children.append(self.content(ccls, name, gx, gy, [o1, o2], subs, scene))
        # A puzzle's inner close-up covers the view's panel: it lies above the view's other contents, and
        # only the hint buttons lie above it.
        children.sort(key=lambda ch: 2 if ch["class"].startswith("Symbol579") else
                      ch["class"] in puzzles_lib.PUZZLES or ch["class"] in mechanisms_lib.SUB_VIEWS)
        children += usespots_lib.view_children(self, cls, cell)
        if cls == "Symbol36_886":
            children += [self.child("Right_btn", "WayDoor", 3, x=590, y=258),
                         self.child("mc1", "WayDoor", 3, x=660, y=258)]
        self.define(vcls, frames, None, children, None)
        return vcls

    def board(self, board):
        b = BOARDS[board]
        scene, n = b["scene"], b["views_n"]
        cells = list(CELLS.get(scene, DEFAULT_CELLS))
        children = []
        # clips on the board itself
        self.all_contents = b["children"]
        tops = [c for c in b["children"] if c[1] is None]
        for i, (ccls, holder, _, cname) in enumerate(tops):
            x, y = {"Symbol1copy17_895": (400, 296), "Symbol435_946": (150, 335)}.get(ccls, (172 + 340 * i, 320))
            children.append(self.content(ccls, cname or ccls, x, y, 1, self.subs_of(ccls, cname), scene))
        views, buttons = [], []
        for k in range(1, n + 1):
            cls, kind, reach, contents = b["views"][k]
            cell = None
            if reach:
                if (scene, k) in PLACES:
                    cell = PLACES[(scene, k)][:4]
                else:
                    cell = FIXED_CELLS.get((scene, k)) or cells.pop(0)
                if any(c[2] == "closed" and c[1] is None for c in contents) and (scene, k) not in FIXED_CELLS \
                        and (scene, k) not in PLACES:
                    cells.pop(0)  # the cell beside it holds what lies on the closed look
            vcls = self.view(board, k, cls, kind, reach, contents, cell)
            views.append(self.child("m%d" % k, vcls))
            x, y, w, h = cell or (0, 0, 100, 100)
            buttons.append(self.child("d%d" % k, "ZoomButton", x=x, y=y, scaleX=w / 100, scaleY=h / 100))
        self.define(board, 1, None, children + views + buttons, None)


SMALL_HALF = SMALL / 2

# Where a close-up's things stand: the panel less its title, its corners and the hint buttons.
STAGE_AREA = (200, 100, 500, 262)
MAX_SCALE = 2.4
# Things that stand on a picture of their view rather than in a row: where and how large.
FIXED_LAYOUT = {"Symbol88_889": (382, 160, 1.1)}  # the socket set into the gallery's landscape
OWN_LAYOUT = {"Symbol9_182", "Symbol46_254", "Symbol13_224"}  # drawn around what they show: the door, the clues
GAP = 36
PICKUP_EXTENT = (112, 88)   # a pickup's item lies around (56, 44) of its clip
HOLDER_EXTENT = (150, 100)
HOLDER_EXTENTS = {"cabinet": (200, 100)}  # a pickup and a spot side by side


def _extent(cls, name):
    if usespots_lib.owns(cls):
        return usespots_lib.extent(cls)
    if cls == "UnnamedHolder":
        return HOLDER_EXTENTS.get(name, HOLDER_EXTENT)
    if cls in PICKUP_ITEMS:
        return PICKUP_EXTENT
    return None


def _lay_out(opens):
    """The open close-up's own things, side by side, as large as the panel lets them be, centred across it
    and standing from its top, so the object fills its view and its lock stays clear of the message card
    that a hint opens over the panel's lower half. A view that also shows a puzzle or a collection keeps its grid: their
    faces lie where their own layout puts them."""
    sizes = [_extent(cls, name) for _, cls, name in opens]
    if not opens or None in sizes:
        return {}
    ax, ay, aw, ah = STAGE_AREA
    total = sum(w for w, _ in sizes)
    scale = min(MAX_SCALE, (aw - GAP * (len(sizes) - 1)) / total, ah / max(h for _, h in sizes))
    x = ax + (aw - scale * total - GAP * (len(sizes) - 1)) / 2
    out = {key: FIXED_LAYOUT[cls] for key, cls, _ in opens if cls in FIXED_LAYOUT}
    opens = [o for o in opens if o[1] not in FIXED_LAYOUT]
    sizes = [_extent(cls, name) for _, cls, name in opens]
    if not opens:
        return out
    total = sum(w for w, _ in sizes)
    scale = min(MAX_SCALE, (aw - GAP * (len(sizes) - 1)) / total, ah / max(h for _, h in sizes))
    x = ax + (aw - scale * total - GAP * (len(sizes) - 1)) / 2
    for (key, _, _), (w, h) in zip(opens, sizes):
        out[key] = (round(x, 1), ay, round(scale, 3))
        x += scale * w + GAP
    return out


def scene_children(label, child):
    """Placements on the scene's root frame above its doors: the board and the clips lying on the scene."""
    out = []
    for board, b in BOARDS.items():
        if b["scene"] == label:
            out.append(child("board", board))
    tops = [c for c in SCENE_CLIPS.get(label, []) if c[1] is None]
    for i, (cls, _, _, name) in enumerate(tops):
        out.append(child(name or cls, cls, x=200 + 180 * i, y=250))
    return out


def symbols(sym, child):
    _note_roles()
    b = Builder(sym, child)
    for board in BOARDS:
        b.board(board)
    # clips lying directly on a scene, with what they hold
    for label, clips in SCENE_CLIPS.items():
        b.all_contents = clips
        tops = [c for c in clips if c[1] is None]
        for i, (cls, _, _, name) in enumerate(tops):
            b.content(cls, name or cls, 200 + 180 * i, 250, 1, b.subs_of(cls, name), label)
    b.define("ZoomButton", 2, stops=[1])
    b.define("ViewBack")
    b.define("WayDoor")
