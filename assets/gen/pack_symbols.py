#!/usr/bin/env python3
"""Writes the symbol library the game embeds in its compact form: the JSON that build_symbols.py wrote,
packed so that the game reads it without a JSON parse and decodes exactly the same library.

Usage: pack_symbols.py SYMBOLS.json|- OUT.bin|-   (- for standard input or output)

The layout, read by runtime/symbol_pack.cpp (which says it field by field): "ERSYMB2\n", the lengths
of the first three of four streams, then the streams one after another: the structure (counts, flags,
kinds, frames, path verbs, the string table), the numbers, the paths' points, the string indices
(with each paint's: a colour's string index doubled, or 1 for a gradient).
Like things side by side compress better. Integers are LEB128 varints (signed ones zigzagged). A number
is one varint v: v % 8 = k below 7 gives zigzag(v // 8) / 10^k, which is the very double the JSON text
parses to (both are the correctly rounded value of one decimal); k = 7 is followed by the IEEE double's
8 bytes. A path's points share one k and are stored as differences from the point before on the same
axis. Fields with a default carry a bit in a flag word and are present only when the JSON gives them. A
picture met before is its number among the distinct pictures, plus one; 0 is a new one that follows.
"""
import json
import math
import struct
import sys

MAGIC = b"ERSYMB2\n"
RAW = 7

PLACEMENT_FLAGS = ["frames", "x", "y", "scaleX", "scaleY", "alpha", "hidden", "text", "keys"]
KEY_FLAGS = ["x", "y", "scaleX", "scaleY", "alpha"]
PICTURE_KINDS = ["rect", "round", "ellipse", "path", "text", "field"]
PICTURE_FLAGS = ["r", "fill", "stroke", "width", "join", "cap", "miter", "rule", "size", "bold", "align",
                 "frames", "box"]
NAMES = {"join": ["miter", "round", "bevel"], "cap": ["butt", "round", "square"], "rule": ["nonzero", "evenodd"]}
SYMBOL_FLAGS = ["hit", "mask"]


class Writer:
    STREAMS = ["structure", "numbers", "points", "names"]

    def __init__(self, strings):
        self.streams = {name: bytearray() for name in self.STREAMS}
        self.out = self.streams["structure"]
        self.index = {s: i for i, s in enumerate(strings)}
        self.pictures = {}

    def into(self, stream):
        """Writes what follows into `stream`; gives back the stream written before."""
        before, self.out = self.out, self.streams[stream]
        return before

    def uint(self, n):
        if not isinstance(n, int) or isinstance(n, bool) or n < 0:
            sys.exit("pack_symbols: %r is no count" % (n,))
        while True:
            byte = n & 0x7F
            n >>= 7
            self.out.append(byte | (0x80 if n else 0))
            if not n:
                return

    def sint(self, n):
        self.uint(n * 2 if n >= 0 else -n * 2 - 1)

    def string(self, s):
        before = self.into("names")
        self.uint(self.index[s])
        self.out = before

    def flags(self, names, present):
        self.uint(sum(1 << i for i, n in enumerate(names) if n in present))

    def raw(self, f):
        self.out += struct.pack("<d", f)

    def number(self, f):
        before = self.into("numbers")
        k, m = decimal(f)
        if k == RAW:
            self.uint(RAW)
            self.raw(f)
        else:
            self.uint(zigzag(m) * 8 + k)
        self.out = before

    def numbers(self, values):
        for v in values:
            self.number(v)

    def points(self, pts):
        before = self.into("points")
        self.point_run(pts)
        self.out = before

    def point_run(self, pts):
        k = max((decimal(v)[0] for v in pts), default=0)
        ms = [scaled(v, k) for v in pts] if k != RAW else None
        if ms is None or None in ms:
            self.uint(RAW)
            for v in pts:
                self.raw(float(v))
            return
        self.uint(k)
        last = [0, 0]
        for i, m in enumerate(ms):
            self.sint(m - last[i % 2])
            last[i % 2] = m


def zigzag(n):
    return n * 2 if n >= 0 else -n * 2 - 1


def scaled(f, k):
    """The integer m with m / 10^k == f exactly as doubles, or None."""
    if isinstance(f, bool) or not isinstance(f, (int, float)):
        sys.exit("pack_symbols: %r is no number" % (f,))
    if isinstance(f, float) and (not math.isfinite(f) or math.copysign(1, f) < 0 and f == 0):
        return None
    m = int(round(f * 10**k)) if isinstance(f, float) else f * 10**k
    if abs(m) >= 2**53 or float(m) / float(10**k) != f:
        return None
    return m


def decimal(f):
    for k in range(RAW):
        m = scaled(f, k)
        if m is not None:
            return k, m
    return RAW, None


def span(value):
    return (value, value) if isinstance(value, int) else (value[0], value[1])


def strings_of(doc):
    """Every string the library holds, in order: each is stored as what it shares with the one before
    and the rest."""
    found = set()
    add = found.add

    def paint(p):
        if isinstance(p, str):
            add(p)
        else:
            for stop in p["stops"]:
                add(stop[1])

    for name, s in doc["symbols"].items():
        add(name)
        for label in s.get("labels", {}):
            add(label)
        for c in s.get("children", []):
            add(c["name"]), add(c["class"])
            if "text" in c:
                add(c["text"])
        for p in s.get("pictures", []):
            for key in ("fill", "stroke"):
                if key in p:
                    paint(p[key])
            for key in ("text", "align"):
                if key in p:
                    add(p[key])
    return sorted(found)


def placement(w, c):
    present = [k for k in PLACEMENT_FLAGS if k in c]
    if "scale" in c:
        present += ["scaleX", "scaleY"]
    if c.get("visible", True) is False:
        present.append("hidden")
    w.string(c["name"]), w.string(c["class"])
    w.flags(PLACEMENT_FLAGS, present)
    if "frames" in c:
        a, b = span(c["frames"])
        w.uint(a), w.uint(b)
    for key in ("x", "y"):
        if key in c:
            w.number(c[key])
    for key in ("scaleX", "scaleY"):
        if key in present:
            w.number(c.get(key, c.get("scale", 1.0)))
    if "alpha" in c:
        w.number(c["alpha"])
    if "text" in c:
        w.string(c["text"])
    if "keys" in c:
        w.uint(len(c["keys"]))
        for k in c["keys"]:
            w.uint(k["frame"])
            w.flags(KEY_FLAGS, k)
            for key in KEY_FLAGS:
                if key in k:
                    w.number(k[key])


def paint(w, p):
    # Which paint it is goes with the string indices: a colour is its string's, doubled.
    before = w.into("names")
    w.uint(w.index[p] * 2 if isinstance(p, str) else 1)
    w.out = before
    if isinstance(p, str):
        return
    if "linear" in p:
        w.uint(0), w.numbers(p["linear"])
    else:
        w.uint(1), w.numbers(p["radial"])
    w.uint(len(p["stops"]))
    for offset, colour in p["stops"]:
        w.number(offset), w.string(colour)
    w.uint(1 if "matrix" in p else 0)
    if "matrix" in p:
        w.numbers(p["matrix"])


def picture(w, p):
    key = json.dumps(p, sort_keys=True)
    if key in w.pictures:
        w.uint(w.pictures[key] + 1)
        return
    w.pictures[key] = len(w.pictures)
    w.uint(0)
    kind = next(k for k in PICTURE_KINDS if k in p)
    w.uint(PICTURE_KINDS.index(kind))
    w.flags(PICTURE_FLAGS, p)
    if kind == "path":
        w.uint(len(p["path"]))
        w.out += p["path"].encode("ascii")
        w.points(p["pts"])
    elif kind == "text":
        w.string(p["text"])
    else:
        w.numbers(p[kind])
    if "box" in p:
        w.numbers(p["box"])
    for key in ("r",):
        if key in p:
            w.number(p[key])
    for key in ("fill", "stroke"):
        if key in p:
            paint(w, p[key])
    if "width" in p:
        w.number(p["width"])
    for key in ("join", "cap"):
        if key in p:
            w.uint(NAMES[key].index(p[key]))
    if "miter" in p:
        w.number(p["miter"])
    if "rule" in p:
        w.uint(NAMES["rule"].index(p["rule"]))
    if "size" in p:
        w.number(p["size"])
    if "bold" in p:
        w.uint(1 if p["bold"] else 0)
    if "align" in p:
        w.string(p["align"])
    if "frames" in p:
        a, b = span(p["frames"])
        w.uint(a), w.uint(b)


def pack(doc):
    strings = strings_of(doc)
    w = Writer(strings)
    w.uint(doc.get("fps", 30))
    stage = doc.get("stage", [800, 480])
    w.numbers(stage)
    w.uint(len(strings))
    before = b""
    for s in strings:
        data = s.encode("utf-8")
        shared = 0
        while shared < min(len(data), len(before)) and data[shared] == before[shared]:
            shared += 1
        w.uint(shared), w.uint(len(data) - shared)
        w.out += data[shared:]
        before = data
    w.uint(len(doc["symbols"]))
    # Symbols of one family side by side (their names without the numbers), so like pictures lie near.
    for name in sorted(doc["symbols"], key=lambda n: ("".join(ch for ch in n if not ch.isdigit()), n)):
        s = doc["symbols"][name]
        w.string(name)
        w.uint(s.get("frames", 1))
        labels = s.get("labels", {})
        w.uint(len(labels))
        for label, frame in labels.items():
            w.string(label), w.uint(frame)
        children = s.get("children", [])
        w.uint(len(children))
        for c in children:
            placement(w, c)
        pictures = s.get("pictures", [])
        w.uint(len(pictures))
        for p in pictures:
            picture(w, p)
        w.flags(SYMBOL_FLAGS, s)
        for key in SYMBOL_FLAGS:
            if key in s:
                w.numbers(s[key])
        stops = s.get("stops", [])
        w.uint(len(stops))
        for f in stops:
            w.uint(f)
    head = Writer([])
    head.out += MAGIC
    for name in Writer.STREAMS[:-1]:
        head.uint(len(w.streams[name]))
    return bytes(head.out) + b"".join(bytes(w.streams[name]) for name in Writer.STREAMS)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pack_symbols.py SYMBOLS.json|- OUT.bin|-")
    source = sys.stdin if sys.argv[1] == "-" else open(sys.argv[1])
    data = pack(json.load(source))
    if sys.argv[2] == "-":
        sys.stdout.buffer.write(data)
        return
    # Unchanged output keeps its time stamp, so the embedding step after it does not run again.
    try:
        if open(sys.argv[2], "rb").read() == data:
            return
    except OSError:
        pass
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
