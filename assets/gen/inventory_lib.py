"""The inventory strip, its icons and slot frames, the flying copy and the item close-up overlay.

The strip is a column on the left: its content scrolls by pages of 390 px behind two opaque caps that
hold the page buttons (previous page on top, next page below), so the page window is y 45..435. Slot 0
shows at (45, 84) of the root; each page holds SLOTS_PER_PAGE slots, and every slot centre lies in the
page's first 390 px of the strip's own coordinates.
"""
import game_tables as tables

SLOTS_PER_PAGE = 6
PAGES = 5
PAGE = 390
SLOT_X, SLOT_Y0, SLOT_PITCH = 45, 84, 59
ITEMS = 63
PARKED_X = -200  # icons not in the order wait left of the strip
CARD = (110, 60, 540, 400)  # the close-up card: x, y, w, h in the overlay's (= the stage's) coordinates
CARD_CX, CARD_CY = 380, 270

# What each item is called where a player reads it (the label under its tile while it is selected): the
# names of assets/messages.json, their one place.
NAMES = tables.item_names()
# The inspectable items in overlay frame order (frame i + 1 for entry i of InwArr): assets/tables/closeups.json.
CLOSEUPS = [(r["frame"], r["item"], r["cls"])
            for r in sorted(tables.load("closeups")["items"], key=lambda r: r["frame"])]
# Hint buttons on the close-ups: class -> overlay frame; the hints family gives them their look and code.
OVERLAY_HINTS = [("Symbol579copy29_393", 2, 610, 362), ("Symbol579copy30_395", 2, 610, 420),
                 ("Symbol579copy32_409", 5, 610, 420), ("Symbol579copy33_416", 6, 610, 420)]


def slot_position(k):
    page, row = divmod(k, SLOTS_PER_PAGE)
    return SLOT_X, SLOT_Y0 + SLOT_PITCH * row + PAGE * page


def root_children(child, span):
    return [child("pannals", "Symbol407copy_494", span),
            child("panel", "CloseupOverlay", span),
            child("called", "FlyingItem", span, x=-500)]


def strip_symbols(sym, child):
    content = []
    for k in range(SLOTS_PER_PAGE * PAGES):
        x, y = slot_position(k)
        content.append(child("nn%d" % k, "SlotFrame", x=x, y=y))
    content += [child("md%d" % k, "Icon%d" % k, x=PARKED_X, y=SLOT_Y0) for k in range(1, ITEMS + 1)]
    # The caps lie above the content: what scrolls beyond the page window passes beneath them.
    sym("Symbol407copy_494", children=[child("content", "PanelContent"),
                                       child("Down_Arr", "StripPreviousPage"),
                                       child("Up_Arr", "StripNextPage")])
    sym("PanelContent", children=content)
    sym("StripPreviousPage")
    sym("StripNextPage")
    sym("SlotFrame", 2, stops=[1])
    parts = {
        22: [child("gtxt", "CountText")],
        29: [child("gtxt", "CountText")],
        45: [child("d1", "Symbol28_590"), child("d2", "Symbol32_592")],
    }
    for k in range(1, ITEMS + 1):
        name = child("name", "ItemName", 2, text=NAMES[k])
        sym("Icon%d" % k, 2, children=parts.get(k, []) + [name], stops=[1])
    # The selected item's name hangs under its tile, a little wider than the strip yet short of the
    # close-up card (x 110), and leaves the middle of the icon's drawn area on the tile, where a tap aimed
    # at the icon lands. It takes no touch (an empty hit area): what lies beneath stays tappable.
    sym("ItemName", hit=[0, 0, -1, -1])
    sym("CountText")
    sym("Symbol28_590")
    sym("Symbol32_592")
    sym("FlyingItem", ITEMS, stops=list(range(1, ITEMS + 1)))


def view_symbols(sym, child):
    cx, cy = CARD_CX, CARD_CY
    children = [child("view%d" % frame, cls, frame, x=cx, y=cy) for frame, _, cls in CLOSEUPS]
    children.append(child("close", "Symbol179copy2_397", [2, 6], x=CARD[0] + CARD[2] - 80, y=CARD[1] + 14))
    children += [child("hint%d" % frame + "_" + cls[-3:], cls, frame, x=x, y=y) for cls, frame, x, y in OVERLAY_HINTS]
    sym("CloseupOverlay", 6, children=children, stops=[1, 2, 3, 4, 5, 6])
    sym("Symbol179copy2_397")
    for cls, _, _, _ in OVERLAY_HINTS:  # replaced by the hints family's own definition
        sym(cls)

    # Item 40, the old clock: the gear (item 4) goes in on mc1, then the hand (item 60) on mc2.
    sym("Symbol184_390", 3, children=[
        child("d2", "AfterGear", [1, 3], x=-40, y=40),
        child("d1", "AfterHand", [2, 3], x=0, y=-10),
        child("mc1", "UseSpotGear", [1, 1], x=-40, y=40),
        child("mc2", "UseSpotHand", [2, 2], x=0, y=-10),
        child("pt2", "Product61", [3, 3], x=130, y=90),
    ])
    sym("UseSpotGear")
    sym("AfterGear")
    sym("UseSpotHand")
    sym("AfterHand")
    sym("Product61")

    # Item 57, the locket: a tap opens it, the photo (item 48) lies inside.
    lid = [{"frame": 2, "scaleX": 1.0}, {"frame": 7, "scaleX": 0.05}]
    sym("Symbol185_399", 8, children=[
        child("lid", "LocketLid", [1, 7], keys=lid),
        child("mc1", "UseSpotOpen", [1, 1]),
        child("pt2", "Product48", [8, 8], x=110, y=20),
    ])
    sym("LocketLid")
    sym("UseSpotOpen")
    sym("Product48")

    # Item 25: its picture only (the clue of the lights).
    sym("Symbol545_404")

    # Item 32, the jewel box: the small key (item 54) turns in its lock and the lid rises on the token.
    rise = [{"frame": 2, "y": 0, "alpha": 1}, {"frame": 28, "y": -150, "alpha": 0}]
    sym("Symbol187_405", 31, children=[
        child("boxlid", "JewelLid", [1, 30], keys=rise),
        child("d2", "AfterKey", [1, 31], x=0, y=-30),
        child("mc1", "UseSpotLock", [1, 1], x=0, y=-30),
        child("pt2", "Product33", [31, 31], x=0, y=40),
    ])
    sym("JewelLid")
    sym("UseSpotLock")
    sym("AfterKey")
    sym("Product33")

    # Item 59, the game board: three black stones (item 22) on s1, s2, s3 give the medal (item 55).
    sym("Symbol189_411", 2, children=[
        child("s1", "BlackPlace", [1, 2], x=-120, y=-105),
        child("s2", "BlackPlace", [1, 2], x=40, y=-35),
        child("s3", "BlackPlace", [1, 2], x=-40, y=105),
        child("mc1", "UseSpotBoard", [1, 1]),
        child("pt2", "Product55", [2, 2], x=120, y=70),
    ])
    sym("UseSpotBoard")
    sym("BlackPlace")
    sym("Product55")


def symbols(sym, child):
    strip_symbols(sym, child)
    view_symbols(sym, child)
