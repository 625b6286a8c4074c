"""The hint buttons and the message overlay `panel1`.

The overlay is one clip across every scene frame (so a message outlives a change of scene). Frame 1 is
empty; frames 2..38 show a card whose title and text fields the game fills from assets/messages.json,
and the close control. The card sits low in the scene area, between the arrows and above the back
buttons, clear of the strip, the menu and the hint buttons of the views (near their right edge), so the
game stays playable while a hint is read.
"""

MESSAGE_FRAMES = 38

# Class -> the frame of panel1 it opens; the boards place these by class name.
HINT_BUTTONS = [
    ("Symbol579_126", 2), ("Symbol579copy_253", 3), ("Symbol579copy2_191", 4), ("Symbol579copy3_193", 5),
    ("Symbol579copy4_243", 6), ("Symbol579copy5_280", 7), ("Symbol579copy7_112", 8),
    ("Symbol579copy8_169", 9), ("Symbol579copy9_207", 10), ("Symbol579copy11_270", 11),
    ("Symbol579copy12_362", 12), ("Symbol579copy13_150", 13), ("Symbol579copy14_738", 14),
    ("Symbol579copy15_773", 15), ("Symbol579copy17_775", 16), ("Symbol579copy18_782", 17),
    ("Symbol579copy19_858", 18), ("Symbol579copy20_807", 19), ("Symbol579copy21_891", 20),
    ("Symbol579copy22_924", 21), ("Symbol579copy23_943", 22), ("Symbol579copy24_991", 23),
    ("Symbol579copy25_1016", 24), ("Symbol579copy26_1052", 25), ("Symbol579copy27_1033", 26),
    ("Symbol579copy28_1039", 27), ("Symbol579copy29_393", 28), ("Symbol579copy30_395", 29),
    ("Symbol579copy32_409", 30), ("Symbol579copy33_416", 31), ("Symbol579copy6_220", 34),
    ("Symbol579copy10_222", 35), ("Symbol579copy16_867", 36), ("Symbol579copy31_331", 38),
]

# The card, in stage coordinates (panel1 lies at the root's origin).
CARD_X, CARD_Y, CARD_W, CARD_H = 172, 230, 470, 158


def root_children(child, span):
    return [child("panel1", "MessageOverlay", span)]


def symbols(sym, child):
    fields = [2, MESSAGE_FRAMES]
    sym("MessageOverlay", MESSAGE_FRAMES, children=[
        child("title", "MessageTitle", fields, x=CARD_X + 50, y=CARD_Y + 12),
        child("msg", "MessageText", fields, x=CARD_X + 22, y=CARD_Y + 54),
        child("closeBtn", "Symbol179copy3_424", fields, x=CARD_X + CARD_W - 8, y=CARD_Y + 8),
    ])
    sym("MessageTitle")
    sym("MessageText")
    sym("Symbol179copy3_424")
    for cls, _frame in HINT_BUTTONS:
        sym(cls, children=[child("hint", "HintBulb")])
    sym("HintBulb")
