"""Structure of the use spots, the item sockets and the multi-spot views: their frames, labels, stops,
children with the spans the code relies on, and the keyframes of the animations between the scripted
frames. The pictures are SVG files under assets/art/.

world_lib.Builder hands every class named here to `content` (and the views to `view_children`), so the
world map keeps placing them while this module decides what they hold.
"""
import game_tables as tables

PANEL = (130, 62, 640, 330)  # the open view's framed panel, in stage coordinates (world_lib.PANEL)
LOCK = (44, 34)  # where the lock plate (mc1) and the used item (d2) sit, top-left of a 32 x 32 box
LOCK_HIT = [-12, -12, 56, 56]  # 54 stage px and more at the smallest scale a view shows a spot


def _spot(row):
    """A single-item spot of assets/tables/use_spots.json as drawn: the place's own pictures
    (<art>Case, <art>Hollow, <art>Front) and the lock shaped for what it takes, the last frame, the look of
    the animation, the item used and the one released (or None). The gate frame and the frame of the
    released pickup follow from the last frame."""
    p = row["picture"]
    spot = dict(art=p["art"], lock=p["lock"], look=p["look"], last=row["lastFrame"], used=row["item"],
                released=row.get("released") or None, hint=p.get("hint", False))
    wait = row.get("waitFrame", 1)
    if wait > 1:
        # An opening animation (frames 2..wait-1) before the spot waits on "a2"; the use plays from "a3".
        spot.update(wait=wait, labels={"a2": wait, "a3": row.get("playFrom", 2)})
    return spot


# The spots drawn here; a spot that is a zoom view itself draws its lock in view_children.
SPOTS = {row["cls"]: _spot(row) for row in tables.rows("use_spots") if "picture" in row}
SOCKETS = {row["cls"]: dict(last=row["lastFrame"], items=row["items"], hint=row.get("showsHint", False))
           for row in tables.rows("sockets")}
TWO_GIFTS = tables.by_class("two_gifts")
OWN = set(SPOTS) | set(SOCKETS) | set(TWO_GIFTS) | {
    "Symbol95_1010", "Symbol111copy_1073", "Symbol387_1091", "Symbol73_318", "Symbol55_109", "Symbol74_187",
    "Symbol5copy16_879", "Symbol432_881", "Symbol97_1037"}


def owns(cls):
    return cls in OWN


# The box a spot's pictures fill at scale 1, from its origin (a drawer's front slides down out of it).
EXTENTS = {"drawer": (122, 112), "Symbol74_187": (130, 110), "Symbol97_1037": (130, 100),
           "Symbol111copy_1073": (130, 140), "Symbol5copy16_879": (80, 80), "Symbol432_881": (80, 80)}


# The scale each spot is placed at in its open view (world_lib sets it before the spot is defined).
PLACED_SCALE = {}


def extent(cls):
    look = SPOTS.get(cls, {}).get("look")
    return EXTENTS.get(cls) or EXTENTS.get(look) or (122, 100)


class _Defs:
    """Shortcuts over the builder: classes defined once, children, and the small shared pieces."""

    def __init__(self, b):
        self.b = b

    def define(self, name, frames=1, labels=None, children=None, stops=None, hit=None):
        if name in self.b.defined:
            return
        self.b.defined.add(name)
        s = self.b.sym(name, frames, labels, children, stops=stops)
        if hit:
            s["hit"] = hit

    def child(self, name, cls, frames=None, **kw):
        return self.b.child(name, cls, frames, **kw)

    def item(self, k):
        """The item lying where it can be taken (the pickup picture the world uses everywhere)."""
        pic = "LyingItem%d" % k
        self.define(pic)
        return pic

    def picture(self, name):
        """A class that only draws (its picture is its SVG file)."""
        self.define(name)
        return name

    def lock(self, name):
        """A lock drawn 32 px square that takes a finger around it too, however small its spot is shown."""
        self.define(name, hit=LOCK_HIT)
        return name


def _mover(look):
    """Which part opens and how: the property its keyframes drive, its value when open, where it sits and
    how far it travels down."""
    if look == "door" or look == "frame":
        return {"prop": "scaleX", "open": 0.12, "x": 8, "y": 8, "dy": 0}
    if look == "drawer":
        return {"prop": "scaleY", "open": 1.0, "x": 6, "y": 6, "dy": 34}
    return {"prop": "scaleY", "open": 0.14, "x": 8, "y": 8, "dy": 0}


OPENER_PLATE = (34, 38)  # where the closed chest shows its lock plate at half size


def _socket_place(i, n):
    """Centre of the i-th hollow on the plate (124 x 100): four in a square, five as three over two."""
    if n == 4:
        return [(31, 27), (93, 27), (31, 73), (93, 73)][i]
    return [(22, 30), (62, 30), (102, 30), (42, 74), (82, 74)][i]


def _keys(frames_values, prop):
    return [{"frame": f, prop: v} for f, v in frames_values]


def _spot(d, cls, row, subs, scene):
    last, look = row["last"], row["look"]
    wait = row.get("wait", 1)
    gate = max(last - 1, 2)
    start = wait + 1
    art = row["art"]
    children = [d.child("body", d.picture(art + "Case"), [1, last])]
    cover = []
    if wait > 1:
        # The opening shown once a game: the cover over the whole front rises off the spot.
        cover.append(d.child("cover", d.picture("UseCover"), [1, wait - 1], keys=_keys(
            [(1, 0), (wait - 1, -40)], "y") + _keys([(1, 1.0), (wait - 1, 0.0)], "alpha")))
    m = _mover(look)
    lx, ly = LOCK
    third = start + max(1, (gate - start) // 3)
    follow = {"x": lx, "y": ly, "scaleX": 1.0, "scaleY": 1.0}
    if m["prop"] == "scaleX":
        follow.update(x=m["x"] + (lx - m["x"]) * m["open"], scaleX=m["open"])
    elif m["prop"] == "scaleY":
        follow.update(y=m["y"] + (ly - m["y"]) * m["open"], scaleY=m["open"])
    follow["y"] += m["dy"]
    if last > 2:
        part_keys = _keys([(1, 1.0), (third, 1.0), (gate, m["open"])], m["prop"]) + _keys(
            [(1, m["y"]), (third, m["y"]), (gate, m["y"] + m["dy"])], "y")
        children.append(d.child("inside", d.picture(art + "Hollow"), [1, last]))
        children.append(d.child("part", d.picture(art + "Front"), [1, last], x=m["x"], y=m["y"],
                                keys=part_keys))
        # The used item sits in the lock: it turns, then travels with the part that opens.
        turn = [(wait, 1.0), (start + 1, 0.4), (start + 3, 1.0), (third, 1.0)]
        keys = _keys(turn + [(gate, follow["scaleX"])], "scaleX") if third > start + 3 else []
        for prop in ("x", "y", "scaleY"):
            if follow[prop] != {"x": lx, "y": ly, "scaleY": 1.0}[prop]:
                keys += _keys([(wait, {"x": lx, "y": ly, "scaleY": 1.0}[prop]), (third, {"x": lx, "y": ly,
                              "scaleY": 1.0}[prop]), (gate, follow[prop])], prop)
    else:
        # No animation: the place is shown done on its last frame at once.
        children.append(d.child("inside", d.picture(art + "Hollow"), [last, last]))
        children.append(d.child("part", d.picture(art + "Front"), [1, 1], x=m["x"], y=m["y"]))
        keys = []
    children.append(d.child("d2", d.picture("UsedItem%d" % row["used"]),
                            [wait, last] if last > 2 else [1, 1], x=lx, y=ly, keys=keys))
    children.append(d.child("mc1", d.lock(row["lock"]), [wait, wait], x=LOCK[0], y=LOCK[1]))
    if row["released"]:
        # Lies in the opened place, above everything that moved aside.
        children.append(d.child("pt2", d.item(row["released"]), [last, last], x=60,
                                y=74 if look == "drawer" else 52))
    children.append(d.child("done", d.picture("DoneMark"), [last, last], x=96, y=-6))
    children += cover
    if row.get("hint"):
        # The spot is drawn enlarged in its view; its hint button keeps the size of every other one.
        scale = PLACED_SCALE.get(cls, 1.0)
        for s in subs:
            hint = d.b.content(s[0], "hint", 126, 0, [1, last], d.b.subs_of(s[0], s[3]), scene)
            children.append({**hint, "scale": round(1 / scale, 3)} if scale != 1.0 else hint)
    d.define(cls, last, row.get("labels"), children, None)


def _socket(d, cls, row, subs, scene):
    last, items = row["last"], row["items"]
    n = len(items)
    children = [d.child("plate", d.picture("SocketPlate%d" % n), [1, last])]
    for i, k in enumerate(items):
        x, y = _socket_place(i, n)
        children.append(d.child("s%d" % (i + 1), d.picture("SocketGem%d" % k),
                                [1, last], x=x, y=y))
    # The tap target covers the whole plate, above the pieces, so a tap anywhere on it reaches the socket.
    children.append(d.child("mc1", d.picture("SocketCover"), [1, last]))
    children.append(d.child("glow", d.picture("SocketGlow%d" % n), [2, last],
                            keys=_keys([(2, 0.0), (last, 1.0)], "alpha")))
    children.append(d.child("done", "DoneMark", [last, last], x=108, y=-6))
    d.define("DoneMark")
    if row.get("hint"):
        for s in subs:
            children.append(d.b.content(s[0], "hint", 150, 20, [1, last], d.b.subs_of(s[0], s[3]), scene))
        children[-1]["visible"] = False
    d.define(cls, last, None, children, None)


def _socket_view(d, subs, scene):
    """The socket view lying on its scene: a closed chest (frame 1), its close-up with the socket (2), the
    chest opening (3..20) and open (21)."""
    items = SOCKETS["Symbol96_1013"]["items"]
    children = [d.child("rc", d.picture("SocketViewOpener"), [1, 1])]
    for i, k in enumerate(items):
        # the lock plate drawn small on the chest's front, each placed item in its hollow
        px, py = _socket_place(i, len(items))
        children.append(d.child("s%d" % (i + 1), "SocketGem%d" % k, [1, 1], x=OPENER_PLATE[0] + px / 2,
                                y=OPENER_PLATE[1] + py / 2, scale=0.5))
        d.define("SocketGem%d" % k)
    children.append(d.child("Down_btn", "ViewBack", [2, 2], x=270, y=162))
    for s in subs:
        socket = d.b.content(s[0], s[3] or s[0], 10, -50, [2, 2], d.b.subs_of(s[0], s[3]), scene)
        children.append({**socket, "scale": 1.6})
    children.append(d.child("lid", d.picture("ChestLid"), [3, 21], x=-6, y=-20,
                            keys=_keys([(3, 1.0), (20, 0.18)], "scaleY")))
    children.append(d.child("glow", "SocketGlow5", [3, 21], x=0, y=-40, keys=_keys([(3, 0.0), (20, 1.0)], "alpha")))
    children.append(d.child("done", "DoneMark", [21, 21], x=150, y=-40))
    d.define("Symbol95_1010", 21, None, children, [1, 2, 21])


def _crank(d):
    d.define("Symbol387_1091", 1, None, [d.child("mc", d.picture("CrankHandle"), x=0, y=0)], [1])


def _mechanism(d, subs, scene):
    """Three-stage box on the vault's wall: battery slot, hatch, then three crank turns lift the jug out."""
    last = 49
    ch = [d.child("body", d.picture("MechBody"), [1, last])]
    ch.append(d.child("d2", "UsedItem51", [1, 2], x=12, y=58))
    d.define("UsedItem51")
    ch.append(d.child("mc1", d.lock("LockBattery"), [1, 1], x=12, y=58))
    ch.append(d.child("mc2", d.picture("MechHatch"), [2, 2], x=56, y=8))
    # each crank stage lifts the cage by a third
    ch.append(d.child("cage", d.picture("MechCage"), [3, last], x=60, y=70, keys=_keys(
        [(3, 70), (17, 54), (19, 54), (31, 38), (33, 38), (48, 20)], "y")))
    _crank(d)
    crank_keys = _keys([(3, 1.0), (8, -1.0), (13, 1.0), (17, 1.0), (19, 1.0), (24, -1.0), (29, 1.0), (33, 1.0),
                        (38, -1.0), (43, 1.0), (48, 1.0)], "scaleY")
    for s in subs:
        ch.append(d.child("crank", "Symbol387_1091", [3, last], x=18, y=96, keys=crank_keys))
    ch.append(d.child("pt2", d.item(45), [last, last], x=90, y=40))
    ch.append(d.child("done", "DoneMark", [last, last], x=100, y=-6))
    d.define("Symbol111copy_1073", last, {"a2": 18, "a3": 19, "a4": 32, "a5": 33}, ch, [1, 2, 3, 18, 32, last])


def _two_openings(d):
    last = 60
    ch = [d.child("body", d.picture("HallLockboxCase"), [1, last]),
          d.child("inside", d.picture("HallLockboxHollow"), [1, last]),
          d.child("part", d.picture("HallLockboxFront"), [1, last], x=8, y=8,
                  keys=_keys([(1, 1.0), (3, 1.0), (58, 0.15)], "scaleY")),
          d.child("d2", "UsedItem51", [1, 2], x=LOCK[0], y=LOCK[1]),
          d.child("mc1", d.lock("LockBattery"), [1, 1], x=LOCK[0], y=LOCK[1]),
          d.child("mc2", d.picture("OpenLatch"), [2, 2], x=40, y=4),
          d.child("mc3", d.picture("OpenInnerLid"), [59, 59], x=24, y=30),
          d.child("pt2", d.item(45), [last, last], x=60, y=52),
          d.child("done", "DoneMark", [last, last], x=96, y=-6)]
    d.define("UsedItem51")
    d.define("UseLock")
    d.define("Symbol73_318", last, {"a2": 59, "a3": 60}, ch, [1, 2, 59, last])


def _three_uses(d):
    last = 37
    ch = [d.child("body", d.picture("TroughBody"), [1, last])]
    for i, (f, to) in enumerate([(1, 12), (13, 24), (25, 36)]):
        x = 8 + 36 * i
        ch.append(d.child("d%d" % (i + 1), d.picture("TroughWater"), [f, last], x=x, y=30))
        ch.append(d.child("mc%d" % (i + 1), d.picture("TroughCup"), [f, f], x=x, y=30))
        ch.append(d.child("float%d" % (i + 1), d.picture("TroughFloat"), [f, last], x=x + 6,
                          y=60, keys=_keys([(f, 60), (to, 34)], "y")))
    ch.append(d.child("pt2", d.item(46), [last, last], x=60, y=14))
    ch.append(d.child("done", "DoneMark", [last, last], x=100, y=-6))
    d.define("Symbol55_109", last, {"a2": 13, "a3": 14, "a4": 25, "a5": 26}, ch, [1, 13, 25, last])


def _two_gifts(d, cls, last, used, gifts, art, lock):
    gate = last - 1
    ch = [d.child("body", d.picture(art + "Case"), [1, last]),
          d.child("inside", d.picture(art + "Hollow"), [1, last])]
    for i, (name, k) in enumerate(gifts):
        ch.append(d.child(name, d.item(k), [last, last], x=34 + 52 * i, y=50))
    ch += [d.child("part", d.picture(art + "Front"), [1, last], x=8, y=8,
                   keys=_keys([(1, 1.0), (2, 1.0), (gate, 0.15)], "scaleY")),
           d.child("d2", d.picture("UsedItem%d" % used), [1, last], x=LOCK[0],
                   y=LOCK[1]),
           d.child("mc1", d.lock(lock), [1, 1], x=LOCK[0], y=LOCK[1]),
           d.child("done", "DoneMark", [last, last], x=96, y=-6)]
    d.define(cls, last, None, ch, [1, last])


def _finale(d):
    """The great lock of the front door: the oil (item 39) frees the bolts, then the gold key (61)."""
    last = 35
    ch = [d.child("body", d.picture("GreatLock"), [1, last]),
          d.child("bolt", d.picture("GreatBolt"), [1, last], x=10, y=20,
                  keys=_keys([(1, -24), (2, -24), (34, 50)], "x")),
          d.child("d2", d.picture("UsedItem39"), [1, last], x=70, y=56),
          d.child("mc1", d.picture("OilSpout"), [1, 1], x=70, y=56),
          d.child("d1", d.picture("UsedItem61"), [last, last], x=40, y=40),
          d.child("mc2", "UseLock", [last, last], x=40, y=40)]
    d.define("UseLock")
    d.define("Symbol74_187", last, {"a2": last}, ch, [1, last])


def _wrench_spot(d, subs, scene):
    ch = [d.child("mc1", d.picture("NutPlate"), [1, 1])]
    for s in subs:
        ch.append(d.b.content(s[0], "d1", 0, 0, [1, 2], [], scene))
    ch.append(d.child("done", "DoneMark", [2, 2], x=30, y=-10))
    d.define("DoneMark")
    d.define("Symbol5copy16_879", 2, None, ch, [1, 2])


def _wrench_turn(d):
    # Nothing on the waiting frame: the nut beneath takes the tap.
    ch = [d.child("wrench", d.picture("WrenchTurn"), [2, 16], x=8, y=22,
                  keys=_keys([(2, 0.3), (5, 1.0)], "alpha") + _keys(
                      [(2, 1.0), (5, -1.0), (8, 1.0), (11, -1.0), (14, 1.0)], "scaleY"))]
    d.define("Symbol432_881", 16, None, ch, [1, 16])


def _white_places(d):
    last = 38
    ch = [d.child("body", d.picture("StoneBoard"), [1, last]),
          d.child("d2", d.picture("UsedItem15"), [1, last], x=4, y=4),
          d.child("mc1", d.lock("LockDust"), [1, 1], x=4, y=4)]
    for i, (f, to) in enumerate([(2, 12), (13, 24), (25, 36)]):
        x = 26 + 34 * i
        ch.append(d.child("s%d" % (i + 1), d.picture("WhitePlaced"), [f, last], x=x, y=46,
                          keys=_keys([(f, 1.0), (f + 1, 1.4), (to, 1.0)], "scaleX")))
        ch.append(d.child("mc%d" % (i + 2), d.picture("StoneHole"), [f, f], x=x, y=46))
    ch.append(d.child("done", "DoneMark", [last, last], x=100, y=-6))
    d.define("Symbol97_1037", last, {"a2": 13, "a3": 14, "a4": 25, "a5": 26}, ch, [1, 2, 13, 25, last])


# An item socket lying in a close-up, drawn large enough that each hollow shows the item it takes.
SOCKET_SCALE = {"Symbol88_889": 1.5}
# Clips lying on a closed look in the scene: where and how large, clear of each other and the backdrop.
ON_CLOSED_LOOK = {"Symbol385_1069": (560, 168, 0.55), "Symbol111copy_1073": (632, 140, 0.8),
                  "Symbol236_1002": (None, None, 0.55)}


def content(b, cls, name, x, y, frames, subs, scene, small=False):
    d = _Defs(b)
    scale = 1.0
    if small and cls in ON_CLOSED_LOOK:
        at_x, at_y, scale = ON_CLOSED_LOOK[cls]
        x, y = at_x if at_x is not None else x, at_y if at_y is not None else y
    d.define("DoneMark")
    if cls in SPOTS:
        _spot(d, cls, SPOTS[cls], subs, scene)
    elif cls in SOCKETS:
        _socket(d, cls, SOCKETS[cls], subs, scene)
        scale = SOCKET_SCALE.get(cls, scale)
    elif cls == "Symbol95_1010":
        _socket_view(d, subs, scene)
    elif cls == "Symbol387_1091":
        _crank(d)
    elif cls == "Symbol111copy_1073":
        _mechanism(d, subs, scene)
    elif cls == "Symbol73_318":
        _two_openings(d)
    elif cls == "Symbol55_109":
        _three_uses(d)
    elif cls in TWO_GIFTS:
        row = TWO_GIFTS[cls]
        _two_gifts(d, cls, row["lastFrame"], row["item"], [("pt2", row["pt2Item"]), ("pt1", row["pt1Item"])],
                   row["picture"]["art"], row["picture"]["lock"])
    elif cls == "Symbol74_187":
        _finale(d)
    elif cls == "Symbol5copy16_879":
        _wrench_spot(d, subs, scene)
        x, y = 130, 40  # beside the mover's other child, not over it
    elif cls == "Symbol432_881":
        _wrench_turn(d)
    elif cls == "Symbol97_1037":
        _white_places(d)
    if scale != 1.0:
        return b.child(name, cls, frames, x=x, y=y, scale=scale)
    return b.child(name, cls, frames, x=x, y=y)


def view_children(b, cls, cell):
    """What the views of this family hold beside their contents."""
    d = _Defs(b)
    if cls == "Symbol3_95":
        x, y, w, h = cell
        d.define("UsedItem55")
        return [d.child("d2", "UsedItem55", [1, 1], x=x + w / 2 - 14, y=y + h / 2 - 14),
                d.child("mc1", d.lock("LockMedal"), [1, 1], x=x + w / 2 - 14, y=y + h / 2 - 14),
                d.child("done", d.picture("SafeOpened"), [3, 3], x=x, y=y)]
    if cls == "Symbol42_1034":
        x, y, w, h = cell
        return [d.child("reveal", d.picture("ShellRising"), [3, 24], x=PANEL[0] + 420,
                        y=PANEL[1] + 120, keys=_keys([(3, 0.0), (24, 1.0)], "alpha") + _keys(
                            [(3, PANEL[1] + 180), (24, PANEL[1] + 120)], "y")),
                d.child("pt2", d.item(38), [25, 25], x=x + w / 2, y=y + h / 2)]
    return []
