"""The structure of the symbol library: frames, labels, child placements, hit areas, stops.

This is what the game's code relies on; the pictures are SVG files under assets/art/, joined to it by
build_symbols.py in the build. Importing this module builds `symbols`; run it to see the structure:
python3 assets/gen/library.py [OUT.json]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import closeups_lib  # noqa: E402
import hints_lib  # noqa: E402
import house_lib  # noqa: E402
import inventory_lib  # noqa: E402
import puzzles_lib  # noqa: E402
import game_tables as tables  # noqa: E402
import world_lib  # noqa: E402

FPS = 30
W, H = 800, 480
# The scenes in root-frame order, frames 4.. (assets/tables/scenes.json, the game's scene table).
SCENES = [row["label"] for row in tables.rows("scenes")]
SCENE_FRAMES = (4, 3 + len(SCENES))

symbols = {}


def sym(name, frames=1, labels=None, children=None, hit=None, stops=None):
    s = {"frames": frames}
    if stops:
        s["stops"] = stops
    if labels:
        s["labels"] = labels
    s["children"] = children or []
    if hit:
        s["hit"] = hit
    symbols[name] = s
    return s


def child(name, cls, frames=None, **props):
    c = {"name": name, "class": cls}
    if frames is not None:
        c["frames"] = frames
    c.update(props)
    return c


# --- root: one frame per screen -------------------------------------------------------------------
root_labels = {"loader": 1, "playpage": 2, "instrcutionpage": 3, "finalpages": 15}
for i, label in enumerate(SCENES):
    root_labels[label] = 4 + i

root_children = [
    child("LoadMC", "Symbol1copy18_27", 1),
    child("playbg", "PlayPageArt", 2),
    child("play_btn", "PlayButton", 2, x=400, y=300),
    child("loadbtn", "ContinueButton", 2, x=400, y=380),
    # One line under the buttons, empty unless the saved game could not be read.
    child("savenote", "SaveNoteText", 2, x=400, y=428),
    child("privacy", "Symbol1copy99_77", 2, x=20, y=448),
    child("instrbg", "InstructionArt", 3),
    child("next_btn", "NextButton", 3, x=680, y=420),
]
# Each scene's own picture and the clips that lie on it, beneath everything shared by the scenes.
scene_direct = {
    "main": [child("door8", "Symbol216_367", x=90, y=150), child("door9", "Symbol216copy2_369", x=600, y=150)],
    "f1": [child("door10", "Symbol374_871", x=560, y=120)],
    "f3": [child("door5", "Symbol559_927", x=330, y=110)],
}
# The root's back button lies beneath the scenes' pictures: every open view shows its own back control.
span = list(SCENE_FRAMES)
root_children += [
    child("Down_btn", "ArrowDown", span, x=370, y=410, visible=False),
    child("rateBtn", "RateButton", [2, 3], x=668, y=58),
]
for i, label in enumerate(SCENES):
    frame = 4 + i
    root_children.append(child("scene", "Backdrop_" + label, frame))
    # Doors lie beneath the scene's board, so an open view covers them.
    # The first scene's rate button lies above its picture and beneath its board.
    rate = [child("rateBtn", "RateButton", x=668, y=58)] if label == "main" else []
    for c in scene_direct.get(label, []) + rate + world_lib.scene_children(label, child):
        c["frames"] = frame
        root_children.append(c)
root_children += [
    child("netcheck", "Symbol6copy11_690", span),
    child("tmt", "ClockPanel", span, x=104, y=10),
    child("txt1", "CountdownText", span, x=104, y=44, visible=False),
    child("Left_btn", "ArrowLeft", span, x=100, y=340),
    child("Right_btn", "ArrowRight", span, x=730, y=340),
    *inventory_lib.root_children(child, span),
    child("walk_btn", "WalkButton", span, x=664, y=10),
    child("watch_vid", "Symbol2copy40_681", span, visible=False),
    child("menubtn", "MenuButton", span, x=736, y=10),
    child("ntxt", "NoticeText", span, x=400, y=360),
    *hints_lib.root_children(child, span),
    child("menubg", "MenuPanel", span, y=-590),
    child("BlackTween", "Curtain", span),
    child("BlackTween1", "Curtain", span),
    child("finalbg", "FinalArt", 15),
    child("total_txt", "ScoreText", 15, x=250, y=200),
    child("again_btn", "AgainButton", 15, x=400, y=340),
    child("rateBtn", "RateButton", 15, x=20, y=420),
    child("popUp", "Symbol1copy96_35", [1, 15], visible=False),
    child("nMc", "Symbol70copy2_29", [1, 15]),
    # The advertisements' diagnostic readout: it holds its text, players never see it.
    child("ftxt", "ReadoutText", [1, 15], x=4, y=2, visible=False),
]
sym("Ads", 15, root_labels, root_children)

# --- loader -----------------------------------------------------------------------------------------
# 5000 ms on frame 1, then two playing stretches ("a2", "a3") that fill the bar; frame 247 leaves.
sym("Symbol1copy18_27", 260, {"a2": 2, "a3": 130},
    [child("bar", "LoaderBar", x=250, y=330, scaleX=0.02,
           keys=[{"frame": 1, "scaleX": 0.02}, {"frame": 247, "scaleX": 1.0}])])
sym("LoaderBar")

# --- pages ------------------------------------------------------------------------------------------
for name in ["PlayPageArt", "InstructionArt", "FinalArt"]:
    sym(name)
sym("PlayButton")
sym("ContinueButton", 2, stops=[1])
sym("NextButton")
sym("AgainButton")
sym("RateButton")
sym("ScoreText")
sym("SaveNoteText")
for label in SCENES:
    sym("Backdrop_" + label)

# --- scene doors ------------------------------------------------------------------------------------
for door, hot in [("Symbol216_367", "mc"), ("Symbol216copy2_369", "mc"), ("Symbol374_871", "mc"),
                  ("Symbol559_927", "mc1")]:
    sym(door, 1, children=[child(hot, "DoorHotspot")])
sym("DoorHotspot")

# --- shared scene furniture -------------------------------------------------------------------------
sym("ClockPanel", children=[child("timer_txt", "ClockText", x=8, y=4, text="00:00")])
sym("ClockText")
sym("CountdownText")
sym("ArrowLeft")
sym("ArrowRight")
sym("ArrowDown")
sym("WalkButton")
sym("Symbol2copy40_681", children=[
    child("vid_Btn", "WatchVideoButton", x=270, y=290),
    child("vidNo_Btn", "NoThanksButton", x=420, y=290),
])
sym("WatchVideoButton")
sym("NoThanksButton")
sym("Symbol1copy99_77")
sym("ReadoutText")
sym("MenuButton")
sym("NoticeText", 2, {"start": 1, "end": 2}, stops=[1])
sym("Curtain")
sym("Veil")  # the short fade over a change of screen or view, added by code
sym("Symbol6copy11_690")
sym("MenuPanel", children=[
    child("Symbol214_686", "Symbol214_686", x=245, y=200),
    child("sytrhuj_688", "sytrhuj_688", x=520, y=120),
    child("rateBtn", "RateButton", x=340, y=300),
    # The recording of the play for a problem report; saving it alone only where the host offers that.
    child("reportBtn", "ReportButton", x=310, y=364),
    child("saveRecBtn", "SaveRecordingButton", x=410, y=364, visible=False),
    child("reportNote", "ReportNoteText", x=400, y=412),
])
sym("ReportButton")
sym("SaveRecordingButton")
sym("ReportNoteText")
sym("Symbol214_686", children=[child("bg_snd", "MusicToggle"), child("e_snd", "EffectsToggle", x=110),
                               child("speech", "SpeechToggle", x=220)])
sym("MusicToggle", 2, stops=[1])
sym("EffectsToggle", 2, stops=[1])
sym("SpeechToggle", 2, stops=[1])  # frame 1 speech on, 2 off
sym("sytrhuj_688")

# --- content families, each in its own module ------------------------------------------------------
inventory_lib.symbols(sym, child)
world_lib.symbols(sym, child)
closeups_lib.amend(symbols, child)
puzzles_lib.amend(symbols, child)
hints_lib.symbols(sym, child)
house_lib.symbols(sym, child)

# --- notice, break overlay, gate-holding clips --------------------------------------------------------
sym("Symbol1copy96_35", children=[
    child("darf_449_671", "darf_449_671", x=330, y=150),
    child("darf_440_674", "darf_440_674", x=340, y=290),
    child("okBtn", "OkButton", x=350, y=300),
])
sym("OkButton")
sym("Symbol70copy2_29", 5, {"adv": 2, "ends": 4},
    [child("lead", "Symbol69copy2_30", [2, 3]), child("ins", "Symbol2copy42_33", [2, 3])])
sym("Symbol69copy2_30", 122)
sym("Symbol2copy42_33", 110)
sym("darf_449_671", 10)
sym("darf_440_674")


def structure():
    """The library without pictures, as the game loads it."""
    python_drawn = [name for name, s in symbols.items() if "pictures" in s]
    if python_drawn:
        sys.exit("pictures drawn in Python for %s: write them as SVG files with assets/gen/art_to_svg.py"
                 % ", ".join(python_drawn))
    return {"fps": FPS, "stage": [W, H], "symbols": symbols}


def main():
    text = json.dumps(structure(), indent=1) + "\n"
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
