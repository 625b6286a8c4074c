"""Pictures written from one source: each generator gives its files' paths and texts, and this writes the
ones that changed, or with --check writes nothing and fails naming each committed file that differs."""
import argparse
import os
import sys


def main(description, tool, pictures, differ_from):
    """`pictures()` gives path -> text; `differ_from` says what a stale file disagrees with."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    stale = []
    for path, text in sorted(pictures().items()):
        current = open(path).read() if os.path.exists(path) else None
        if current == text:
            continue
        if args.check:
            stale.append(os.path.relpath(path))
        else:
            with open(path, "w") as f:
                f.write(text)
            print("%s: wrote %s" % (tool, os.path.relpath(path)))
    if stale:
        sys.exit("%s: %s differ from %s\nwrite them again with python3 assets/gen/%s.py and commit them"
                 % (tool, ", ".join(stale), differ_from, tool))
