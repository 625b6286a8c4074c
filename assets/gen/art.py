"""Pictures of every symbol: flat vector shapes in each clip's own coordinates.

pictures(name, symbol) returns the list of shapes for a symbol, or None when the symbol has none yet.
A shape is a dict: one of rect/round/ellipse ([x, y, w, h]), poly/line ([x1, y1, x2, y2, ...]),
text (a label, with box) or field (the clip's own text, a box); fill/stroke "#rrggbb[aa]", width,
size, bold, align, and frames (N or [from, to]) for pictures of some frames only.
"""

W, H = 800, 480


def button(w, h, fill, label, size=22, text_fill="#ffffff"):
    return [
        {"round": [-w / 2, -h / 2, w, h], "r": 12, "fill": fill},
        {"text": label, "box": [-w / 2, -h / 2 + (h - size) / 2 - 2, w, size + 4], "size": size, "bold": True,
         "align": "center", "fill": text_fill},
    ]


PALETTES = {
    "main": ("#2b3a55", "Main hall"), "f1": ("#3f5e4a", "Library"), "f2": ("#5a3f5e", "Gallery"),
    "f3": ("#6b4a2b", "Workshop"), "f4": ("#2b5a6b", "Observatory"), "f5": ("#6b2b3a", "Chapel"),
    "f6": ("#4a4a2b", "Cellar"), "f7": ("#2b6b4a", "Stable"), "f8": ("#553a2b", "Study"),
    "f9": ("#3a2b55", "Vault"), "f10": ("#2b4a6b", "Attic"),
}

FIXED = {
    "PlayPageArt": [{"rect": [0, 0, W, H], "fill": "#1d2540"},
                    {"text": "Eleven Rooms", "box": [0, 90, W, 60], "size": 52, "bold": True, "align": "center",
                     "fill": "#f5d76e"}],
    "InstructionArt": [{"rect": [0, 0, W, H], "fill": "#1d2540"},
                       {"text": "How to play", "box": [0, 40, W, 40], "size": 34, "bold": True, "align": "center",
                        "fill": "#f5d76e"}],
    "FinalArt": [{"rect": [0, 0, W, H], "fill": "#14301f"},
                 {"text": "You escaped!", "box": [0, 90, W, 60], "size": 48, "bold": True, "align": "center",
                  "fill": "#f5d76e"}],
    "PlayButton": button(200, 64, "#3c8d5a", "Play"),
    "ContinueButton": [{"round": [-100, -28, 200, 56], "r": 12, "fill": "#555555", "frames": 1},
                       {"round": [-100, -28, 200, 56], "r": 12, "fill": "#3c6d8d", "frames": 2},
                       {"text": "Continue", "box": [-100, -14, 200, 28], "size": 22, "bold": True, "align": "center",
                        "fill": "#ffffff"}],
    "NextButton": button(160, 56, "#3c8d5a", "Next"),
    "AgainButton": button(220, 64, "#3c8d5a", "Play again"),
    "RateButton": button(80, 36, "#8d6d3c", "Rate", 16),
    "ScoreText": [{"field": [0, 0, 300, 60], "size": 44, "bold": True, "align": "center", "fill": "#ffffff"}],
    "DoorHotspot": [{"round": [0, 0, 110, 170], "r": 8, "fill": "#00000033", "stroke": "#f5d76e", "width": 2}],
    "ClockPanel": [{"round": [0, 0, 90, 30], "r": 8, "fill": "#00000088"}],
    "ClockText": [{"field": [0, 0, 76, 24], "size": 20, "bold": True, "fill": "#ffffff"}],
    "CountdownText": [{"field": [0, 0, 60, 24], "size": 18, "fill": "#ffffff"}],
    "ArrowLeft": [{"poly": [50, 0, 50, 80, 0, 40], "fill": "#f5d76e"}],
    "ArrowRight": [{"poly": [0, 0, 0, 80, 50, 40], "fill": "#f5d76e"}],
    "ArrowDown": [{"poly": [0, 0, 60, 0, 30, 40], "fill": "#f5d76e"}],
    "WalkButton": button(56, 36, "#6d3c8d", "?", 20),
    "Symbol2copy40_681": [{"rect": [150, 100, 500, 260], "fill": "#222222ee"}],
    "MenuButton": button(52, 36, "#444466", "≡", 22),
    "NoticeText": [],
    "MenuPanel": [{"rect": [0, 0, W, H], "fill": "#000000aa"}, {"round": [200, 100, 400, 280], "r": 16, "fill": "#2a2a3a"},
                  {"text": "Menu", "box": [200, 120, 400, 36], "size": 28, "bold": True, "align": "center",
                   "fill": "#ffffff"}],
    "MusicToggle": [{"round": [0, 0, 90, 60], "r": 10, "fill": "#3c8d5a", "frames": 1},
                    {"round": [0, 0, 90, 60], "r": 10, "fill": "#8d3c3c", "frames": 2},
                    {"text": "Music", "box": [0, 20, 90, 22], "size": 18, "align": "center", "fill": "#ffffff"}],
    "EffectsToggle": [{"round": [0, 0, 90, 60], "r": 10, "fill": "#3c8d5a", "frames": 1},
                      {"round": [0, 0, 90, 60], "r": 10, "fill": "#8d3c3c", "frames": 2},
                      {"text": "Sounds", "box": [0, 20, 90, 22], "size": 18, "align": "center", "fill": "#ffffff"}],
    "sytrhuj_688": button(60, 40, "#8d3c3c", "X", 20),
    "Curtain": [{"rect": [0, 0, W, H], "fill": "#000000"}],
    "Symbol6copy11_690": [],
    "Symbol407copy_494": [{"rect": [0, 0, W, 90], "fill": "#1a1a1acc"}],
    "PanelContent": [],
    "SlotFrame": [{"round": [-34, -34, 68, 68], "r": 8, "fill": "#ffffff22", "stroke": "#cccccc", "frames": 1},
                  {"round": [-34, -34, 68, 68], "r": 8, "fill": "#f5d76e55", "stroke": "#f5d76e", "width": 3,
                   "frames": 2}],
    "Symbol1copy96_35": [{"rect": [0, 0, W, H], "fill": "#000000cc"},
                         {"round": [200, 120, 400, 240], "r": 16, "fill": "#3a2a2a"},
                         {"text": "No network connection", "box": [200, 160, 400, 30], "size": 24, "bold": True,
                          "align": "center", "fill": "#ffffff"}],
    "OkButton": button(100, 44, "#8d3c3c", "Quit", 20),
    "Symbol70copy2_29": [],
    "LoaderBar": [{"rect": [0, 0, 300, 16], "fill": "#f5d76e"}],
    "Symbol1copy18_27": [{"rect": [0, 0, W, H], "fill": "#10131f"},
                         {"text": "Eleven Rooms", "box": [0, 160, W, 60], "size": 48, "bold": True, "align": "center",
                          "fill": "#f5d76e"},
                         {"rect": [248, 328, 304, 20], "stroke": "#f5d76e", "width": 2}],
}


def pictures(name, symbol):
    if name in FIXED:
        return FIXED[name]
    if name.startswith("Backdrop_"):
        label = name[len("Backdrop_"):]
        colour, title = PALETTES[label]
        return [{"rect": [0, 0, W, H], "fill": colour},
                {"text": title, "box": [0, 16, W, 34], "size": 28, "bold": True, "align": "center", "fill": "#ffffff"}]
    if name.startswith("Icon"):
        k = name[4:]
        return [{"round": [-30, -30, 60, 60], "r": 10, "fill": "#777777"},
                {"text": k, "box": [-30, -10, 60, 20], "size": 16, "align": "center", "fill": "#ffffff"}]
    # Clips with no picture of their own (holders, timeline-only clips).
    return []
