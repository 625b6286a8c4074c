#!/usr/bin/env python3
"""Writes a symbol library with one one-frame symbol per SVG file, named after the file, holding its
pictures as the game reads them: for tests that draw SVG files through the painters.

Usage: svg_library.py OUT.json|- FILE.svg ...
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "gen"))
import svg_shapes  # noqa: E402


def main():
    out, files = sys.argv[1], sys.argv[2:]
    symbols = {}
    for path in files:
        try:
            symbols[os.path.basename(path)[:-4]] = {"frames": 1, "pictures": svg_shapes.read_svg(path, 1)}
        except svg_shapes.ArtError as e:
            sys.exit("%s: %s" % (path, e))
    text = json.dumps({"fps": 30, "stage": [800, 480], "symbols": symbols})
    if out == "-":
        sys.stdout.write(text)
    else:
        with open(out, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
