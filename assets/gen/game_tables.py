"""The game's tables, read from their one place (assets/tables/*.json) and checked on the way in.

Both sides read them: the build writes their C++ rows from them (tables_cpp.py), and the picture
generators take what they draw from them. A row names its fields exactly as the C++ row type does; each
table's FIELDS below lists them in the row type's order with their kind, so a misspelt field, a missing
one, an unknown item or a repeated class stops the build with the file and the row named.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "tables")
MESSAGES = os.path.join(HERE, "..", "messages.json")

# Kinds: "cls" (the name of a row, unique in its table: its class), "what" (the thing in the player's
# words), "str", "int", "bool", "item" (an item id), "items" (item ids), "ints", "nested" (lists of ints),
# "enum:<Type>", "flag" (a record flag: {"used": item}, {"taken": item} or {"solved": puzzle}), "list" (a
# list of the record by name), "flags" ([list, entry] pairs), "placed" ([item, child] pairs), "named"
# ([child, number] pairs), "strs", "removal", "stack", "face", "data" (read by the picture generators
# only), "note" (a remark for the reader). A name ending in "!" is required.
FIELDS = {
    "use_spots": [("cls!", "cls"), ("what!", "what"), ("item!", "item"), ("lastFrame!", "int"),
                  ("gateFrame", "int"), ("finish", "enum:Finish"), ("released", "item"), ("spliceView", "int"),
                  ("levels", "int"), ("group", "items"), ("message", "int"), ("effect", "enum:UseEffect"),
                  ("needsDone", "item"), ("holderTo3At", "int"), ("funrAt", "int"), ("gateClosedAt", "int"),
                  ("waitFrame", "int"), ("playFrom", "int"), ("opening", "int"), ("openingGateFrame", "int"),
                  ("isView", "bool"), ("tap", "data"), ("picture", "data"), ("note", "note")],
    "sockets": [("cls!", "cls"), ("what!", "what"), ("items!", "items"), ("ordered!", "bool"),
                ("lastFrame!", "int"), ("atFill!", "enum:AtFill"), ("showsHint", "bool"), ("opensTheWayOn", "data")],
    "tap_answers": [("cls!", "cls"), ("what!", "what"), ("wobble!", "data")],
    "pickups": [("cls!", "cls"), ("what!", "what"), ("item!", "item"), ("after", "enum:AfterTake"),
                ("view", "int"), ("levels", "int"), ("group", "items"), ("hotspot", "str"), ("handler", "str"),
                ("piece", "int"), ("solved", "int"), ("note", "note")],
    "closeups": [("cls!", "cls"), ("what!", "what"), ("closedTest", "flag"), ("doneFrame", "int"),
                 ("closedChild", "str"), ("childFlag", "flag"), ("childShownWhenDone", "bool"), ("clue", "int"),
                 ("openTest", "flag"), ("afterItem", "item"), ("afterTest", "flag"), ("openFrames", "ints"),
                 ("finale", "bool"), ("note", "note")],
    "scenes": [("label!", "cls"), ("frame!", "int"), ("what!", "what"), ("left!", "str"), ("right!", "str"),
               ("rightShown!", "enum:RightArrow")],
    "two_gifts": [("cls!", "cls"), ("what!", "what"), ("item!", "item"), ("lastFrame!", "int"), ("pt2Item!", "item"),
                  ("pt1Item!", "item"), ("group!", "ints"), ("view!", "int"), ("picture!", "data")],
    "horses": [("cls!", "cls"), ("what!", "what"), ("gives", "item")],
    "boards": [("cls!", "cls"), ("what!", "what"), ("scene!", "str"), ("list!", "list"), ("views!", "int"),
               ("hidesFishAtSetup", "bool"), ("hasFunr", "bool"), ("hasStones", "bool")],
    "hint_buttons": [("cls!", "cls"), ("what!", "what"), ("message!", "int")],
    "puzzle_views": [("cls!", "cls"), ("what!", "what"), ("opener!", "str"), ("socket!", "placed"),
                     ("faceFrame", "int"), ("puzzle", "int"), ("successDelay", "int"), ("playFrom", "int"),
                     ("parentBackAt", "ints"), ("gateOpenAt", "ints"), ("solvedFrame", "int"), ("reward", "item"),
                     ("rewardView", "int"), ("rewardGroup", "items"), ("alsoRemove", "removal"), ("face", "face"),
                     ("resetFrame", "int"), ("placedMark", "str"), ("note", "note")],
    "dials": [("cls!", "cls"), ("what!", "what"), ("crctArr!", "ints"), ("clueEntry!", "int"), ("symbols!", "int"),
              ("hasHint", "bool")],
    "swaps": [("cls!", "cls"), ("what!", "what"), ("frmArr!", "ints"), ("nextArr!", "nested"), ("goal!", "nested"),
              ("clueEntry", "int"), ("trade", "enum:Trade"), ("token", "bool"), ("note", "note")],
    "collections": [("cls!", "cls"), ("what!", "what"), ("view!", "int"), ("retireWhen!", "flags"),
                    ("stack", "stack"), ("pieces", "named"), ("items", "named"), ("testsAfterRefusedTake", "bool"),
                    ("parts", "strs"), ("pages", "int"), ("note", "note")],
}
# The mechanisms of the puzzle views' faces, by the name a row gives them.
FACES = {"swap": "makeSwapFace", "sevenButtons": "makeSevenButtons", "dialLock": "makeDialLock",
         "watchAndRepeat": "makeWatchAndRepeat"}
STAGE_FIELDS = [("spot!", "cls"), ("what!", "what"), ("entry!", "int"), ("rest!", "int"), ("playFrom!", "int"),
                ("end!", "int")]
CLOSEUP_ITEM_FIELDS = [("frame!", "int"), ("item!", "item"), ("cls!", "cls"), ("what!", "what")]
WOBBLES = ("rattle", "bump", "jiggle")
FLAGS = ("used", "taken", "solved")


class TableError(Exception):
    pass


def item_names():
    """Item id -> its name in the player's words (assets/messages.json, "items"): the one list of items."""
    with open(MESSAGES) as f:
        return {int(k): v for k, v in json.load(f)["items"].items()}


def _check_value(where, name, kind, v, items):
    def fail(why):
        raise TableError("%s: %s %s" % (where, name, why))

    if kind in ("cls", "what", "str"):
        if not isinstance(v, str) or not v:
            fail("is not a text")
    elif kind == "bool":
        if not isinstance(v, bool):
            fail("is not true or false")
    elif kind in ("int", "item"):
        if not isinstance(v, int) or isinstance(v, bool):
            fail("is not a whole number")
        if kind == "item" and v not in items:
            fail("names item %d, which assets/messages.json does not list" % v)
    elif kind in ("ints", "items"):
        if not isinstance(v, list) or not all(isinstance(k, int) and not isinstance(k, bool) for k in v):
            fail("is not a list of whole numbers")
        if kind == "items":
            for k in v:
                if k not in items:
                    fail("names item %d, which assets/messages.json does not list" % k)
    elif kind.startswith("enum:") or kind == "list":
        if not isinstance(v, str) or not v.isidentifier():
            fail("is not a name of %s" % (kind[5:] or "the record's lists"))
    elif kind == "nested":
        if not isinstance(v, list) or not all(isinstance(r, list) and all(isinstance(k, int) for k in r) for r in v):
            fail("is not a list of lists of whole numbers")
    elif kind in ("placed", "named"):
        first, second = (int, str) if kind == "placed" else (str, int)
        if not isinstance(v, list) or not all(isinstance(r, list) and len(r) == 2 and isinstance(r[0], first)
                                              and isinstance(r[1], second) for r in v):
            fail("is not a list of [%s, %s] pairs" % (first.__name__, second.__name__))
        for r in v:
            if kind == "placed" and r[0] not in items:
                fail("names item %d, which assets/messages.json does not list" % r[0])
    elif kind == "flags":
        if not isinstance(v, list) or not all(isinstance(r, list) and len(r) == 2 and isinstance(r[0], str)
                                              and isinstance(r[1], int) for r in v):
            fail("is not a list of [list, entry] pairs")
    elif kind == "strs":
        if not isinstance(v, list) or not all(isinstance(k, str) for k in v):
            fail("is not a list of texts")
    elif kind == "removal":
        if not isinstance(v, dict) or sorted(set(v) - {"waitsFor"}) != ["k", "list"]:
            fail('is not {"k": view, "list": name, "waitsFor": [items]}')
        for k in v.get("waitsFor", []):
            if k not in items:
                fail("names item %d, which assets/messages.json does not list" % k)
    elif kind == "stack":
        if not isinstance(v, dict) or sorted(v) != ["count", "item", "pieces"] or v["item"] not in items:
            fail('is not {"item": item, "pieces": list, "count": field}')
    elif kind == "face":
        if v not in FACES:
            fail("is none of %s" % ", ".join(FACES))
    elif kind == "flag":
        if not isinstance(v, dict) or len(v) != 1 or next(iter(v)) not in FLAGS or not isinstance(
                next(iter(v.values())), int):
            fail("is not one of %s with a number" % ", ".join('{"%s": n}' % f for f in FLAGS))


def check_rows(where, fields, rows, items):
    known = {n.rstrip("!"): kind for n, kind in fields}
    if not fields:
        return
    key = fields[0][0].rstrip("!")  # the field that names a row, unique in its table
    seen = set()
    for i, row in enumerate(rows):
        if not isinstance(row, dict):
            raise TableError("%s, row %d: is not an object" % (where, i + 1))
        at = "%s, row %d (%s)" % (where, i + 1, row.get(key, "?"))
        for field in row:
            if field not in known:
                raise TableError("%s: unknown field %s" % (at, field))
        for n, kind in fields:
            name = n.rstrip("!")
            if name not in row:
                if n.endswith("!"):
                    raise TableError("%s: %s is missing" % (at, name))
                continue
            _check_value(at, name, kind, row[name], items)
        if row[key] in seen:
            raise TableError("%s: %s has a row already" % (at, row[key]))
        seen.add(row[key])


def load(name):
    """The rows of assets/tables/<name>.json, checked; the whole document under "document"."""
    path = os.path.join(TABLES, name + ".json")
    where = "assets/tables/%s.json" % name
    try:
        with open(path) as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        raise TableError("%s: %s" % (where, e))
    if not isinstance(doc, dict):
        raise TableError("%s: is not an object" % where)
    if name in FIELDS and not isinstance(doc.get("rows"), list):
        raise TableError("%s: has no list of rows" % where)
    items = item_names()
    check_rows(where, FIELDS.get(name, []), doc.get("rows", []), items)
    if name == "scenes":
        frames = [row["frame"] for row in doc["rows"]]
        if frames != list(range(4, 4 + len(frames))):
            raise TableError("%s: the scenes' frames are not 4, 5, 6, ... in a row" % where)
        labels = {row["label"] for row in doc["rows"]}
        for row in doc["rows"]:
            for side in ("left", "right"):
                if row[side] not in labels:
                    raise TableError("%s, scene %s: its %s arrow leads to %s, no scene" % (
                        where, row["label"], side, row[side]))
    if name == "hint_buttons":
        with open(MESSAGES) as f:
            frames = json.load(f)["panel1"]
        for i, row in enumerate(doc["rows"]):
            if str(row["message"]) not in frames:
                raise TableError("%s, row %d (%s): message %d is no frame of panel1 in assets/messages.json" % (
                    where, i + 1, row["cls"], row["message"]))
    if name == "six_stage_tool":
        check_rows(where + ", stages", STAGE_FIELDS, doc.get("stages", []), items)
        for key in ("fuelItem", "toolItem", "reward"):
            _check_value(where, key, "item", doc.get(key), items)
    if name == "closeups":
        check_rows(where + ", items", CLOSEUP_ITEM_FIELDS, doc.get("items", []), items)
    for i, row in enumerate(doc.get("rows", [])):
        wobble = row.get("tap", row.get("wobble"))
        if wobble is not None and wobble not in WOBBLES:
            raise TableError("%s, row %d: the tap answer %r is none of %s" % (where, i + 1, wobble, ", ".join(WOBBLES)))
    return doc


def rows(name):
    return load(name)["rows"]


def by_class(name):
    return {row["cls"]: row for row in rows(name)}
