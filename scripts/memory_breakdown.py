#!/usr/bin/env python3
"""The heap at its peak (valgrind massif's peak snapshot) by owner, and the process's mapped memory by
kind (a /proc/PID/smaps copy), as Markdown table rows. Usage: memory_breakdown.py MASSIF_OUT SMAPS"""
import re
import sys

# Who holds a block: the first frame, from the allocation outwards, that names an owner.
HEAP_OWNERS = [
    ("the symbol library's JSON text while it parses", r"nlohmann"),
    ("the parsed symbol library", r": er::(SymbolLibrary|parse(Path|Picture|Gradient|Placement)|flatten|compact\(|finishShape|StyleShelf)|\((symbol|symbol_pack|picture_json|picture_rules|path_geometry)\.cpp:|[<,] ?er::(Shape|ShapeStyle|ShapeText|PathData|Gradient|Placement|Keyframe|Symbol)\b"),
    ("the kept layer", r": er::CairoCanvas::keepLayer"),
    ("text layouts (HarfBuzz, FreeType)", r"hb_|FT_|er::TextLayouts|er::TextFont|er::layOutGlyphs"),
    ("fontconfig's configuration and caches", r"Fc[A-Z]"),
    ("Cairo surfaces and patterns", r"cairo_|pixman_"),
    ("sounds (synthesized samples, mixer)", r": er::(synthesize|SynthStream|Pcm|AlsaSound|SoundRecipe|soundRecipes)"),
    ("the X connection", r"X11Window|X11Display|_X|xcb_|Xlib|XShm|XOpenDisplay"),
    ("the embedded assets", r": er::.*embeddedAssets"),
    ("the game's display tree and state", r": er::|\((block_pool|clip|stage|timers|tweens)\.(h|cpp):"),
]


def heap_rows(path):
    lines = open(path).read().splitlines()
    start = next(i for i, l in enumerate(lines) if l == "heap_tree=peak")
    node = re.compile(r"^( *)n(\d+): (\d+) (.*)$")
    owners = {name: 0 for name, _ in HEAP_OWNERS}
    owners["other"] = 0

    def walk(i):  # returns the index after this node's subtree
        m = node.match(lines[i])
        count, size, what = int(m.group(2)), int(m.group(3)), m.group(4)
        for name, pattern in HEAP_OWNERS:
            if re.search(pattern, what):
                owners[name] += size
                return skip(i)
        j, inside = i + 1, 0
        for _ in range(count):
            inside += int(node.match(lines[j]).group(3))
            j = walk(j)
        owners["other"] += size - inside
        return j

    def skip(i):
        count = int(node.match(lines[i]).group(2))
        j = i + 1
        for _ in range(count):
            j = skip(j)
        return j

    total = int(node.match(lines[start + 1]).group(3))
    walk(start + 1)
    return total, owners


def mapped_rows(path):
    kinds = [
        ("the window's pixels (shared with the X server)", r"SYSV|/dev/shm"),
        ("fonts", r"\.(ttf|otf|pfb)$"),
        ("fontconfig caches", r"/fontconfig/"),  # the cache files, not libfontconfig
        ("OpenGL libraries", r"/lib(GL|EGL|GLX|LLVM)|/dri/"),
        ("the game's binary", r"/elevenrooms$"),
        ("shared libraries", r"\.so"),
    ]
    rss = {name: 0 for name, _ in kinds}
    rss["heap and other private memory"] = 0
    name = ""
    for line in open(path):
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            parts = line.split()
            name = parts[5] if len(parts) > 5 else ""
        elif line.startswith("Rss:"):
            kb = int(line.split()[1])
            kind = next((k for k, p in kinds if name and re.search(p, name)), "heap and other private memory")
            rss[kind] += kb
    return rss


def mb(b):
    return f"{b / 1048576:.1f} MB"


massif, smaps = sys.argv[1:3]
total, owners = heap_rows(massif)
for name, size in sorted(owners.items(), key=lambda kv: -kv[1]):
    if size:
        print(f"| heap: {name} | {mb(size)} |")
print(f"| heap at its peak, in all | {mb(total)} |")
for name, kb in sorted(mapped_rows(smaps).items(), key=lambda kv: -kv[1]):
    print(f"| resident at the end: {name} | {mb(kb * 1024)} |")
