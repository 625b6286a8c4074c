"""Where the painters put a line of text, so that a text in an SVG file and in the game agree.

The painters lay a text out in its area (the box the pointer also hits): lines centred vertically, in
DejaVu Sans. A single line of size S in an area centred on y has its baseline BASELINE_BELOW_CENTRE * S
below y (Pango's metrics of DejaVu Sans, regular and bold alike).
"""
BASELINE_BELOW_CENTRE = 0.34619
LINE_HEIGHT = 1.16406
# The mean advance of a character in font sizes: the width of a label's area when the file gives none.
ADVANCE = 0.6
FONT_FAMILY = "DejaVu Sans, sans-serif"
