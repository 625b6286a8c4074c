"""Structure of the close-up views' own children, the exit view's closing animation, the mover, the horses
and the tap reactions, laid over the world's boards once world_lib has built them.

The tables here mirror what the code of these families names: the pictures a view's frame 1 or its
after-look frame shows or hides, the frames of each after-look, and the motion between scripted frames.
The pictures are SVG files under assets/art/.
"""
import game_tables as tables
from world_lib import PLACES
from world_places import BOARDS

# The item whose picture `pt2` lies on the after-look (frame 3) until it is taken: assets/tables/closeups.json.
AFTER_ITEMS = {row["cls"]: row["afterItem"] for row in tables.rows("closeups") if "afterItem" in row}

# The lock each closed look shows, the same as its close-up's (what opens it), where the room's drawing
# has its lock: view class -> [(picture, x, y)], centred there at LOCK_MARK_SCALE.
LOCK_MARKS = {
    "Symbol10_197": [("LockScrews", 207, 362)],
    "Symbol6_347": [("LockFlute", 592, 342), ("LockSpindle", 592, 372)],
    "Symbol47_273": [("LockPeg", 539, 160)],
    "Symbol11_325": [("LockPry", 686, 353)],
    "GenericView_main_9": [("LockLever", 540, 218)],
    "GenericView_main_6": [("LockBattery", 306, 370)],
    "Symbol7_119": [("LockPhoto", 261, 210)],
    "GenericView_f1_5": [("LockGlass", 156, 91)],
    "Symbol23_729": [("LockCatch", 294, 178)],
    "GenericView_f1_10": [("LockPinhole", 308, 93), ("LockWaxSeal", 348, 93)],
    "GenericView_f1_11": [("LockHorseshoe", 154, 252)],
    "Symbol43_1046": [("LockWedge", 555, 251)],
    "Symbol41_1025": [("LockChain", 668, 327)],
    "Symbol45_912": [("LockCrown", 282, 125)],
    "GenericView_f5_2": [("LockHook", 518, 125)],
}
LOCK_MARK_SCALE = 0.6

EXIT = "Symbol9_182"
FINALE = (3, 113)
DOOR_X, DOOR_Y, LEAF_W = 380, 96, 70  # the front door's opening in its close-up, and one leaf's width
TAIL_FRAMES = 24
MOVER_PATH = [(1, 40, 1), (80, 62, 1), (150, 90, 1), (170, 90, -1), (240, 62, -1), (300, 40, -1), (319, 40, 1)]


def _views():
    """View class -> (board, view number, closed-look cell or None)."""
    out = {}
    for board, b in BOARDS.items():
        for k, (cls, _kind, _reach, _) in b["views"].items():
            place = PLACES.get((b["scene"], k))
            if cls == "GenericView":
                cls = "GenericView_%s_%d" % (b["scene"], k)
            out[cls] = (board, k, place[:4] if place else None)
    return out


def _cell(symbols, board, k):
    for c in symbols[board]["children"]:
        if c["name"] == "d%d" % k:
            return (c["x"], c["y"], c.get("scaleX", 1) * 100, c.get("scaleY", 1) * 100)
    return None


def _symbol(symbols, name, frames=1, stops=None, children=None):
    s = {"frames": frames}
    if stops:
        s["stops"] = stops
    s["children"] = children or []
    symbols[name] = s


def _item(symbols, k):
    name = "ViewItem%d" % k
    if name not in symbols:
        _symbol(symbols, name)
    return name


def _views_amend(symbols, child):
    for cls, (board, k, place) in _views().items():
        if cls not in symbols:
            continue
        view = symbols[cls]
        cell = place or _cell(symbols, board, k)
        kids = view["children"]
        if cls in AFTER_ITEMS:
            x, y, w, h = cell or (0, 0, 100, 100)
            kids.append(child("pt2", _item(symbols, AFTER_ITEMS[cls]), 3, x=x + w / 2, y=y + h / 2))
        if cls == "Symbol47_273" and cell:
            x, y, w, h = cell
            kids.append(child("pt2", _item(symbols, 4), 1, x=x + w * 0.3, y=y + h / 2))
        if cls == "Symbol12_208" and cell:
            x, y, w, h = cell
            _symbol(symbols, "MountedGear")
            kids.append(child("d2", "MountedGear", 1, x=x + w - 10, y=y + h - 8, visible=False))
        for i, (pic, mx, my) in enumerate(LOCK_MARKS.get(cls, [])):
            if pic not in symbols:
                _symbol(symbols, pic)
            half = 16 * LOCK_MARK_SCALE
            kids.append(child("lockmark%d" % (i + 1), pic, 1, x=mx - half, y=my - half, scale=LOCK_MARK_SCALE))
        if cls == EXIT and cell:
            _exit_view(symbols, child, view, cell)


def _exit_view(symbols, child, view, cell):
    for name in ("DoorPlanks", "FinaleDaylight", "FinaleLeafLeft", "FinaleLeafRight", "FinaleCurtain"):
        _symbol(symbols, name)
    start, end = FINALE
    for c in view["children"]:
        if c["name"] == "Down_btn":
            c["frames"] = [2, 2]  # the closing animation has no way back
    x, y = DOOR_X, DOOR_Y
    open_at = start + 40  # 1.3 s for the door to swing open
    view["children"] += [
        child("d1", "DoorPlanks", 1),
        child("daylight", "FinaleDaylight", [2, end], x=x, y=y),
        child("leafL", "FinaleLeafLeft", [2, end], x=x, y=y,
              keys=[{"frame": start, "scaleX": 1.0}, {"frame": open_at, "scaleX": 0.12}]),
        child("leafR", "FinaleLeafRight", [2, end], x=x + 2 * LEAF_W, y=y,
              keys=[{"frame": start, "scaleX": 1.0}, {"frame": open_at, "scaleX": 0.12}]),
        # then the daylight grows over everything and the night of the final page closes in
        child("curtain", "FinaleCurtain", [start, end], alpha=0.0,
              keys=[{"frame": start, "alpha": 0.0}, {"frame": open_at + 20, "alpha": 0.0}, {"frame": end, "alpha": 1.0}]),
    ]


def _mover(symbols, child):
    mover = symbols["Symbol1copy33_875"]
    _symbol(symbols, "MoverBody")
    keys = [{"frame": f, "x": x, "scaleX": s} for f, x, s in MOVER_PATH]
    tap_keys = [{"frame": f, "x": x - 20} for f, x, _ in MOVER_PATH]
    for c in mover["children"]:
        if c["class"] == "Symbol4copy13_876":
            c.update(x=MOVER_PATH[0][1] - 20, y=0, keys=tap_keys)
    mover["children"].insert(0, child("body", "MoverBody", x=MOVER_PATH[0][1], y=18, keys=keys))
    # the pause-and-react clip: a tap area over the fish and the bubbles it blows while it waits
    react = symbols["Symbol4copy13_876"]
    _symbol(symbols, "FishTapArea")
    _symbol(symbols, "FishBubbles")
    frames = react["frames"]
    react["children"] = [child("mc", "FishTapArea"),
                         child("bub", "FishBubbles", [2, frames], x=4, y=4,
                               keys=[{"frame": 2, "y": 4, "alpha": 1.0}, {"frame": frames, "y": -36, "alpha": 0.0}])]


def _horses(symbols, child):
    for c in symbols["Symbol6copy_827"]["children"]:
        if c["name"] == "pt2":  # item 12 hangs beside the horse, not over it
            c["x"], c["y"] = 150, 40
    _symbol(symbols, "HorseLoop", frames=TAIL_FRAMES)
    _symbol(symbols, "HorseBody", frames=2, stops=[1],
            children=[child("ss", "HorseLoop", 1, x=20, y=40), child("ss", "HorseLoop", 2, x=20, y=56)])


def _tap_reactions(symbols, child):
    _symbol(symbols, "StableBell", frames=2, stops=[1])
    bell = symbols["Symbol425_873"]
    for c in bell["children"]:
        if c["name"] == "mc":
            c["class"], c["x"], c["y"] = "StableBell", 10, 0
    clock = symbols["Symbol4copy3_718"]
    for c in clock["children"]:
        if c["name"] == "mc1":
            c["x"], c["y"] = 0, -46
    swing = symbols["Symbol421_355"]
    _symbol(symbols, "PendulumBob")
    swing["children"] = [child("bob", "PendulumBob", x=0, y=56, keys=[
        {"frame": 1, "x": 0}, {"frame": 8, "x": -14}, {"frame": 15, "x": 14}, {"frame": 22, "x": -14},
        {"frame": 29, "x": 14}, {"frame": 36, "x": 0}])]


def _small_animations(symbols, child):
    part = symbols["Symbol169_950"]
    _symbol(symbols, "SlidingLid")
    part["children"] = [child("lid", "SlidingLid", keys=[{"frame": 2, "x": 0}, {"frame": 13, "x": 44}])]


def amend(symbols, child):
    _small_animations(symbols, child)
    _views_amend(symbols, child)
    _mover(symbols, child)
    _horses(symbols, child)
    _tap_reactions(symbols, child)
