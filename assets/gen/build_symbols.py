#!/usr/bin/env python3
"""Writes the symbol library the game embeds: the structure of library.py with the pictures of the SVG
files under assets/art/ (one file per symbol, named after it).

Usage: build_symbols.py OUT.json [--art DIR]
Fails, naming the file, when a picture cannot be read, belongs to no symbol, or two files share a name.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import library  # noqa: E402
import svg_shapes  # noqa: E402


def art_files(art_dir):
    found = {}
    for folder, dirs, files in os.walk(art_dir):
        dirs.sort()
        for f in sorted(files):
            if not f.endswith(".svg"):
                continue
            path = os.path.join(folder, f)
            name = f[:-4]
            if name in found:
                sys.exit("%s: a second picture of %s (the first is %s)" % (path, name, found[name]))
            found[name] = path
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out")
    ap.add_argument("--art", default=os.path.join(HERE, "..", "art"))
    args = ap.parse_args()
    doc = library.structure()
    symbols = doc["symbols"]
    for name, path in art_files(args.art).items():
        if name not in symbols:
            sys.exit("%s: no symbol is called %s" % (path, name))
        try:
            symbols[name]["pictures"] = svg_shapes.read_svg(path, symbols[name]["frames"])
        except svg_shapes.ArtError as e:
            sys.exit("%s (symbol %s): %s" % (path, name, e))
    text = json.dumps(doc, separators=(",", ":")) + "\n"
    # Unchanged output keeps its time stamp, so the embedding step after it does not run again.
    if os.path.exists(args.out) and open(args.out).read() == text:
        return
    with open(args.out, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
