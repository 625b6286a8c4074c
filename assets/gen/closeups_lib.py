"""Structure of the close-up views' own children, the exit view's closing animation, the mover, the horses
and the tap reactions, laid over the world's boards once world_lib has built them.

The tables here mirror what the code of these families names: the pictures a view's frame 1 or its
after-look frame shows or hides, the frames of each after-look, and the motion between scripted frames.
"""
import closeups_art as ca
import world_art as wa
from world_lib import PLACES
from world_places import BOARDS, SCENE_CLIPS

# Closed looks after the view's event: the frame the view's first frame moves on to.
AFTER_LOOKS = {
    "Symbol11_325": 3, "Symbol10_197": 3, "Symbol15_228": 3, "Symbol23_729": 3, "Symbol41_1025": 3,
    "Symbol43_1046": 3, "Symbol45_912": 3, "Symbol1_1060": 3, "Symbol37_932": 3, "Symbol49_259": 3,
    "Symbol8_158": 3, "Symbol70_1059": 3, "Symbol7_119": 4,
}
# The item whose picture `pt2` lies on the after-look (frame 3) until it is taken.
AFTER_ITEMS = {
    "Symbol11_325": 53, "Symbol15_228": 57, "Symbol41_1025": 43, "Symbol43_1046": 41, "Symbol45_912": 32,
    "Symbol1_1060": 1, "Symbol37_932": 34, "Symbol49_259": 54, "Symbol1copy2_80": 1,
}
# Open close-ups after a use inside them (the frames the spots move the view to).
OPEN_AFTER = {"Symbol6_347": [3, 4], "Symbol7_119": [3, 3]}

EXIT = "Symbol9_182"
FINALE = (3, 113)
MOVER_PATH = [(1, 40, 1), (80, 62, 1), (150, 90, 1), (170, 90, -1), (240, 62, -1), (300, 40, -1), (319, 40, 1)]


def _views():
    """View class -> (scene, closed-look cell or None, look kind)."""
    out = {}
    for board, b in BOARDS.items():
        scene = b["scene"]
        for k, (cls, kind, reach, _) in b["views"].items():
            place = PLACES.get((scene, k))
            out[cls] = (board, k, scene, place[:4] if place else None, place[4] if place else wa.motif_for(cls, kind, k))
    return out


def _cell(symbols, board, k):
    for c in symbols[board]["children"]:
        if c["name"] == "d%d" % k:
            return (c["x"], c["y"], c.get("scaleX", 1) * 100, c.get("scaleY", 1) * 100)
    return None


def _picture(symbols, name, shapes, frames=1, stops=None, children=None):
    s = {"frames": frames}
    if stops:
        s["stops"] = stops
    s["children"] = children or []
    s["pictures"] = shapes
    symbols[name] = s


def _item(symbols, k, scale=0.7):
    name = "ViewItem%d" % k
    if name not in symbols:
        _picture(symbols, name, ca.view_item(k, scale))
    return name


def _views_amend(symbols, child):
    for cls, (board, k, scene, place, look) in _views().items():
        if cls not in symbols:
            continue
        view = symbols[cls]
        p = wa.palette(scene)
        cell = place or _cell(symbols, board, k)
        kids = view["children"]
        if cls in AFTER_LOOKS and cell:
            view["pictures"] += ca.after_look(look, cell, p, AFTER_LOOKS[cls])
        if cls in OPEN_AFTER:
            view["pictures"] += ca.open_after_look(look, p, OPEN_AFTER[cls])
        if cls in AFTER_ITEMS:
            x, y, w, h = cell or (0, 0, 100, 100)
            kids.append(child("pt2", _item(symbols, AFTER_ITEMS[cls]), 3, x=x + w / 2, y=y + h / 2))
        if cls == "Symbol47_273" and cell:
            x, y, w, h = cell
            kids.append(child("pt2", _item(symbols, 4, 0.55), 1, x=x + w * 0.3, y=y + h / 2))
        if cls == "Symbol12_208" and cell:
            x, y, w, h = cell
            _picture(symbols, "MountedGear", ca.mounted_gear())
            kids.append(child("d2", "MountedGear", 1, x=x + w - 10, y=y + h - 8, visible=False))
        if cls == EXIT and cell:
            _exit_view(symbols, child, view, cell)


def _clues(symbols, child):
    dial = [("", "#4a5a66")]
    # A dial on frame f shows the digit f - 1, so each clue digit is also the number of turns.
    sheets = {
        "Symbol33_843": ca.clue_sheet("The five dials", [[(d, "#4a5a66") for d in ("8", "2", "6", "9", "7")]]),
        "Symbol30_786": ca.clue_sheet("The four dials", [[(d, "#6e4526") for d in ("2", "4", "3", "1")]]),
        "Symbol40_996": ca.clue_sheet("Tiles, left to right", [[(d, "#7a2c3b") for d in ("3", "2", "1", "4")] + dial]),
        "Symbol24_740": ca.triangle_clue(),
        "Symbol46_254": ca.clue_sheet("The first white place", [
            [("", ca.PAPER if i != 1 else "#ffffff") for i in range(5)],
            [("", "#3a3a3a") for _ in range(5)]]),
        "Symbol13_224": ca.clue_sheet("The front door wants two keys", [[("1", "#d8b25a"), ("2", "#d8b25a")]]),
    }
    for cls, shapes in sheets.items():
        symbols[cls]["pictures"] += [{**s, "frames": 2} for s in shapes]


def _exit_view(symbols, child, view, cell):
    _picture(symbols, "DoorPlanks", ca.planks(cell))
    _picture(symbols, "FinaleDaylight", ca.finale_daylight())
    view["pictures"] += [{**s, "frames": [2, FINALE[1]]} for s in ca.door_arch()]
    _picture(symbols, "FinaleLeafLeft", ca.finale_leaf("left"))
    _picture(symbols, "FinaleLeafRight", ca.finale_leaf("right"))
    _picture(symbols, "FinaleCurtain", ca.finale_curtain())
    start, end = FINALE
    for c in view["children"]:
        if c["name"] == "Down_btn":
            c["frames"] = [2, 2]  # the closing animation has no way back
    x, y = ca.DOOR_X, ca.DOOR_Y
    open_at = start + 40  # 1.3 s for the door to swing open
    view["children"] += [
        child("d1", "DoorPlanks", 1),
        child("daylight", "FinaleDaylight", [2, end], x=x, y=y),
        child("leafL", "FinaleLeafLeft", [2, end], x=x, y=y,
              keys=[{"frame": start, "scaleX": 1.0}, {"frame": open_at, "scaleX": 0.12}]),
        child("leafR", "FinaleLeafRight", [2, end], x=x + 2 * ca.LEAF_W, y=y,
              keys=[{"frame": start, "scaleX": 1.0}, {"frame": open_at, "scaleX": 0.12}]),
        # then the daylight grows over everything and the night of the final page closes in
        child("curtain", "FinaleCurtain", [start, end], alpha=0.0,
              keys=[{"frame": start, "alpha": 0.0}, {"frame": open_at + 20, "alpha": 0.0}, {"frame": end, "alpha": 1.0}]),
    ]


def _mover(symbols, child):
    mover = symbols["Symbol1copy33_875"]
    mover["pictures"] = []
    _picture(symbols, "MoverBody", ca.mover_body())
    keys = [{"frame": f, "x": x, "scaleX": s} for f, x, s in MOVER_PATH]
    tap_keys = [{"frame": f, "x": x - 20} for f, x, _ in MOVER_PATH]
    for c in mover["children"]:
        if c["class"] == "Symbol4copy13_876":
            c.update(x=MOVER_PATH[0][1] - 20, y=0, keys=tap_keys)
    mover["children"].insert(0, child("body", "MoverBody", x=MOVER_PATH[0][1], y=18, keys=keys))
    # the pause-and-react clip: a tap area over the fish and the bubbles it blows while it waits
    react = symbols["Symbol4copy13_876"]
    react["pictures"] = []
    _picture(symbols, "FishTapArea", [wa.rect(0, 0, 40, 36, "#ffffff00")])
    _picture(symbols, "FishBubbles", ca.bubbles())
    frames = react["frames"]
    react["children"] = [child("mc", "FishTapArea"),
                         child("bub", "FishBubbles", [2, frames], x=4, y=4,
                               keys=[{"frame": 2, "y": 4, "alpha": 1.0}, {"frame": frames, "y": -36, "alpha": 0.0}])]


def _horses(symbols, child):
    for c in symbols["Symbol6copy_827"]["children"]:
        if c["name"] == "pt2":  # item 12 hangs beside the horse, not over it
            c["x"], c["y"] = 150, 40
    symbols["Symbol4copy2_819"]["pictures"] = [wa.ell(0, 84, 130, 16, "#00000033")]
    _picture(symbols, "HorseLoop", ca.horse_tail(), frames=ca.TAIL_FRAMES)
    _picture(symbols, "HorseBody",
             [{**s, "frames": 1} for s in ca.horse_pose(False)] + [{**s, "frames": 2} for s in ca.horse_pose(True)],
             frames=2, stops=[1],
             children=[child("ss", "HorseLoop", 1, x=20, y=40), child("ss", "HorseLoop", 2, x=20, y=56)])


def _tap_reactions(symbols, child):
    _picture(symbols, "StableBell", [{**s, "frames": 1} for s in ca.bell(False)] +
             [{**s, "frames": 2} for s in ca.bell(True)], frames=2, stops=[1])
    bell = symbols["Symbol425_873"]
    bell["pictures"] = [wa.rect(14, -4, 12, 8, "#3a2416"), wa.rect(0, -8, 60, 6, "#5e2c1e")]
    for c in bell["children"]:
        if c["name"] == "mc":
            c["class"], c["x"], c["y"] = "StableBell", 10, 0
    clock = symbols["Symbol4copy3_718"]
    clock["pictures"] = ca.clock_case()
    for c in clock["children"]:
        if c["name"] == "mc1":
            c["x"], c["y"] = 0, -46
    swing = symbols["Symbol421_355"]
    _picture(symbols, "PendulumBob", ca.pendulum_bob())
    swing["pictures"] = [wa.rect(-20, -2, 40, 70, "#ffffff00")]  # the glass of the case: its tap area
    swing["children"] = [child("bob", "PendulumBob", x=0, y=56, keys=[
        {"frame": 1, "x": 0}, {"frame": 8, "x": -14}, {"frame": 15, "x": 14}, {"frame": 22, "x": -14},
        {"frame": 29, "x": 14}, {"frame": 36, "x": 0}])]


def _small_animations(symbols, child):
    ladder = symbols["Symbol68copy7_210"]
    ladder["pictures"] = ca.ladder(ladder["frames"] - 1)
    part = symbols["Symbol169_950"]
    _picture(symbols, "SlidingLid", ca.lid_plate())
    part["pictures"] = ca.sliding_lid()
    part["children"] = [child("lid", "SlidingLid", keys=[{"frame": 2, "x": 0}, {"frame": 13, "x": 44}])]


def amend(symbols, child):
    _small_animations(symbols, child)
    _views_amend(symbols, child)
    _clues(symbols, child)
    _mover(symbols, child)
    _horses(symbols, child)
    _tap_reactions(symbols, child)
