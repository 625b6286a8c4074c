"""The staged mechanism and the collection views: the six-stage tool's timeline (rest frames, stage
animations, reward frame) and the collection views with the pieces, pickups, parts and sub-view they hold.

Frame numbers come from the game's stage table (assets/tables/six_stage_tool.json) and the children of each
collection view from its row (assets/tables/collections.json), the files the game's C++ rows are written
from, so what is built is what the game plays by.
The pictures are SVG files under assets/art/.
"""
import game_tables as tables

BACK_AT = (470, 412)  # where a view's own back button lies, in stage coordinates
PANEL = (130, 62, 640, 330)  # the open view's framed panel, in stage coordinates (world_lib.PANEL)

# The six-stage tool, in its own coordinates.
CAP = (28, 28)                 # the fuel cap: the first spot
GAUGE = (62, 12)               # the fuel gauge; d2 shows it full
COVER = (10, 66, 120, 176)     # the bolted cover over the reward
BOLTS = [(38, 92), (102, 92), (38, 142), (102, 142), (38, 192), (102, 192)]
REWARD_AT = (70, 154)
# The machine stands on the right of its view at a size that reads, clear of what lies beside it.
TOOL_AT, TOOL_SCALE = (470, 78), 1.2

# Where each collection view's pieces, pickups and parts lie, in order.
COLLECTION_SPOTS = {
    "Symbol78copy_812": {"spots": [(70, 110), (170, 110), (270, 110), (350, 70)]},
    "Symbol84_757": {"spots": [(120, 170), (280, 170), (70, 70)]},
    # pickups pt2, pt1, pt3, pt4 on the upper board, the three toys on the lower one
    "Symbol87_698": {"spots": [(90, 75), (210, 75), (330, 75), (450, 75),
                               (120, 179), (290, 187), (430, 160)], "glass": (40, 136)},
    # the two pickups inside the journal's close-up, in stage coordinates
    "Symbol50_304": {"spots": [(240, 240), (360, 240)]},
}


def _stages():
    tool = tables.load("six_stage_tool")
    stages = [{"spot": r["spot"], "entry": r["entry"], "rest": r["rest"], "play": r["playFrom"], "end": r["end"]}
              for r in tool["stages"]]
    return stages, {"kToolFuelItem": tool["fuelItem"], "kToolItem": tool["toolItem"], "kToolReward": tool["reward"],
                    "kToolLastFrame": tool["lastFrame"]}


def _collections():
    return {row["cls"]: {
        "pieces": [n for n, _ in row.get("pieces", [])],
        "items": [(n, k) for n, k in row.get("items", [])],
        "parts": row.get("parts", []),
        "stack": row.get("stack", {}).get("item", 0),
        "pages": row.get("pages", 0),
    } for row in tables.rows("collections")}


STAGES, TOOL = _stages()
COLLECTIONS = _collections()
TOOL_CLS = "Symbol67copy2_212"
CLASSES = {TOOL_CLS} | set(COLLECTIONS)
# Collection views with an inner close-up: it lies above the view's other contents, as a puzzle's does.
SUB_VIEWS = {cls for cls, row in COLLECTIONS.items() if row["pages"]}
# The parts of Symbol87_698 and their frame counts (the two gate-holding ones are fixed by the shell).
PART_FRAMES = {"Symbol5copy4_709": 11, "Symbol7_720": 10, "Symbol169_950": 14}
PART_SCALE = 1.35  # the toys drawn large enough to read and to tap


def place(builder, cls, name, x, y, frames, subs, scene):
    """Defines `cls` (once) with what it holds and returns its placement at (x, y) in its view."""
    if cls == TOOL_CLS:
        _tool(builder)
        return builder.child(name, cls, frames, x=TOOL_AT[0], y=TOOL_AT[1], scale=TOOL_SCALE)
    else:
        _collection(builder, cls, x, y, subs, scene)
    return builder.child(name, cls, frames, x=x, y=y)


def _labels():
    """Each later stage's rest frame and first animation frame carry "a2", "a3", "a4" … in turn."""
    labels = {}
    for i, s in enumerate(STAGES[1:], start=1):
        labels["a%d" % (2 * i)] = s["rest"]
        labels["a%d" % (2 * i + 1)] = s["play"]
    return labels


def _tool(builder):
    if TOOL_CLS in builder.defined:
        return
    c = builder.child
    last = TOOL["kToolLastFrame"]
    children = [c("mc1", "ToolCap", 1, x=CAP[0], y=CAP[1]),
                c("d2", "ToolFuelled", 1, x=GAUGE[0], y=GAUGE[1])]
    builder.define("ToolCap")
    builder.define("ToolFuelled")
    builder.define("ToolBolt")
    builder.define("ToolSpot")
    builder.define("ToolDrill")
    builder.define("ToolCover")
    for k, s in enumerate(STAGES):
        bx, by = BOLTS[k]
        children.append(c(s["spot"], "ToolSpot", s["rest"], x=bx, y=by))
        play, end = s["play"], s["end"]
        drop = play + (end - play) // 2
        children.append(c("drill%d" % (k + 1), "ToolDrill", [play, end], x=bx + 60, y=by - 60, keys=[
            {"frame": play, "x": bx + 60, "y": by - 60, "alpha": 1.0}, {"frame": play + 4, "x": bx, "y": by},
            {"frame": end - 3, "x": bx, "y": by, "alpha": 1.0},
            {"frame": end, "x": bx + 60, "y": by - 60, "alpha": 0.0}]))
        children.append(c("nut%d" % (k + 1), "ToolBolt", [drop, end], x=bx, y=by, keys=[
            {"frame": drop, "y": by, "alpha": 1.0}, {"frame": end, "y": by + 50, "alpha": 0.0}]))
    # The sixth bolt out, the cover falls away and shows the reward behind it.
    six = STAGES[-1]
    fall = six["play"] + (six["end"] - six["play"]) // 2 + 2
    cx, cy = COVER[:2]
    children.append(c("cover", "ToolCover", [fall, six["end"]], x=cx, y=cy, keys=[
        {"frame": fall, "y": cy, "alpha": 1.0}, {"frame": six["end"], "y": cy + 90, "alpha": 0.0}]))
    children.append(c("pt2", "LyingItem%d" % TOOL["kToolReward"], last, x=REWARD_AT[0], y=REWARD_AT[1]))
    builder.define("LyingItem%d" % TOOL["kToolReward"])
    builder.define(TOOL_CLS, last, _labels(), children, None)


def _collection(builder, cls, x, y, subs, scene):
    if cls in builder.defined:
        return
    row = COLLECTIONS[cls]
    c = builder.child
    children = []
    frames = 2 if row["pages"] else 1
    places = COLLECTION_SPOTS[cls]
    spots = list(places["spots"])
    for name in row["pieces"]:
        px, py = spots.pop(0)
        pic = "LyingItem%d" % row["stack"]
        builder.define(pic)
        children.append(c(name, pic, 1, x=px, y=py))
    for name, item in row["items"]:
        px, py = spots.pop(0)
        pic = "LyingItem%d" % item
        builder.define(pic)
        children.append(c(name, pic, 1, x=px, y=py))
    for sub_cls, _, slook, sname in subs:
        sname = sname or sub_cls
        if sub_cls in PART_FRAMES:
            px, py = spots.pop(0)
            n = PART_FRAMES[sub_cls]
            # A part plays once from frame 2 and rests on its last frame until the view is built again.
            builder.define(sub_cls, n, None, None, [1, n])
            children.append(c(sname, sub_cls, frames, x=px, y=py, scale=PART_SCALE))
        elif sub_cls == "Symbol10_727":
            builder.define(sub_cls)
            children.append(c(sname, sub_cls, frames, x=places["glass"][0], y=places["glass"][1]))
        elif slook == "inner":
            px, py = spots.pop(0)
            children.append(builder.content(sub_cls, sname, px - x, py - y, [2, 2], [], scene))
        else:
            px, py = spots.pop(0)
            children.append(builder.content(sub_cls, sname, px, py, frames, [], scene))
    if row["pages"]:
        px, py = PANEL[0] - x, PANEL[1] - y
        children.insert(0, c("rc", "Opener_" + cls, 1))
        builder.define("Opener_" + cls)
        children.append(c("mc", "Pages_" + cls, 2, x=px + 380, y=py + 40))
        builder.define("Pages_" + cls, row["pages"], None, None, [1])
        children.append(c("Down_btn", "ViewBack", 2, x=BACK_AT[0] - x, y=BACK_AT[1] - y))
    builder.define(cls, frames, None, children, [1] if frames > 1 else None)
