"""The hint buttons and the message overlay `panel1`.

The overlay is one clip across every scene frame (so a message outlives a change of scene). Frame 1 is
empty; frames 2..38 show a card whose title and text fields the game fills from assets/messages.json,
and the close control. The card sits low in the scene area, between the arrows and above the back
buttons, clear of the strip, the menu and the hint buttons of the views (near their right edge), so the
game stays playable while a hint is read.
"""
import game_tables as tables

MESSAGE_FRAMES = 38

# Class -> the frame of panel1 it opens (assets/tables/hint_buttons.json); the boards place these by class name.
HINT_BUTTONS = [(row["cls"], row["message"]) for row in tables.rows("hint_buttons")]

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
