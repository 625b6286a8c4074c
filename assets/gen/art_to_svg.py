#!/usr/bin/env python3
"""Writes pictures drawn as Python shape dicts as SVG files under assets/art/, one file per symbol.

Usage: art_to_svg.py [--gen-dir DIR] [--out DIR] [--force] [--prune] [NAME ...]

Imports DIR/library.py (default: the folder of this script), which builds its `symbols` on import, and
takes the pictures of every symbol that has them as shape dicts: the symbol's "pictures" list, or what
`library.art.pictures(name, symbol)` returns where the library still has such a module. A shape dict is
one of rect/round/ellipse ([x, y, w, h], r), poly/line ([x1, y1, ...]), text (a label in its box) or
field (the clip's own text in a box), with fill/stroke "#rrggbb[aa]", width, size, bold, align, frames.

Each symbol goes to OUT/<family>/<name>.svg (an existing file of that name in any family folder is
rewritten in place). Existing files are kept unless --force; --prune removes the files of symbols whose
Python pictures are an empty list; NAMEs limit the run to those symbols.
"""
import argparse
import importlib
import os
import re
import sys
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import text_metrics  # noqa: E402

PAGES = {"Symbol1copy18_27", "LoaderBar", "PlayPageArt", "InstructionArt", "FinalArt"}
ROOMS = {"DoorHotspot", "WayDoor"}
VIEW_PARTS = {"HorseBody", "JewelLid", "LocketLid", "TapArea", "ZoomButton"}
ITEM_PARTS = {"BlackPlace", "FlyingItem", "CountText", "Symbol28_590", "Symbol32_592"}
USE_AND_PICKUP = re.compile(r"(pickup|use|mirror of|white piece|hint|item \d+ three times|opening)")


def number(v):
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def frames_text(spans):
    parts = []
    for f in spans:
        a, b = (f, f) if isinstance(f, int) else f
        parts.append(str(a) if a == b else "%d-%d" % (a, b))
    return ",".join(parts)


def paint(attr, colour):
    """fill="#rrggbb" fill-opacity="a" for a "#rrggbb[aa]" colour."""
    out = [(attr, colour[:7].lower())]
    if len(colour) == 9:
        a = int(colour[7:9], 16) / 255
        if a < 1:
            out.append((attr + "-opacity", "%.3f" % a if a > 0 else "0"))
    return out


def normal_box(box):
    x, y, w, h = box
    if w < 0:
        x, w = x + w, -w
    if h < 0:
        y, h = y + h, -h
    return x, y, w, h


def element(shape, placeholder):
    """(tag, attributes, text) for one shape dict."""
    attrs, content = [], None
    fill, stroke = shape.get("fill"), shape.get("stroke")
    if "rect" in shape or "round" in shape:
        x, y, w, h = normal_box(shape.get("rect") or shape.get("round"))
        tag = "rect"
        attrs += [("x", number(x)), ("y", number(y)), ("width", number(w)), ("height", number(h))]
        # The painters clamp a corner to half the shorter side, so the file says the clamped radius.
        k = max(0.0, min(shape.get("r", 0), min(w, h) / 2)) if "round" in shape else 0
        if k > 0:
            attrs.append(("rx", number(k)))
    elif "ellipse" in shape:
        x, y, w, h = shape["ellipse"]
        if w == h:
            tag, attrs = "circle", [("cx", number(x + w / 2)), ("cy", number(y + h / 2)), ("r", number(w / 2))]
        else:
            tag = "ellipse"
            attrs = [("cx", number(x + w / 2)), ("cy", number(y + h / 2)), ("rx", number(w / 2)),
                     ("ry", number(h / 2))]
    elif "poly" in shape or "line" in shape:
        pts = shape.get("poly") or shape.get("line")
        tag = "polygon" if "poly" in shape else "polyline"
        attrs.append(("points", " ".join("%s,%s" % (number(pts[i]), number(pts[i + 1]))
                                         for i in range(0, len(pts), 2))))
        if tag == "polyline":
            # A line is an outline; one written with only a fill colour shows in that colour.
            stroke, fill = stroke or fill, None
            attrs.append(("fill", "none"))
    elif "text" in shape or "field" in shape:
        x, y, w, h = shape.get("box") if "text" in shape else shape["field"]
        size = shape.get("size", 16)
        align = shape.get("align", "left")
        anchor = {"center": "middle", "right": "end"}.get(align, "start")
        ax = x + {"middle": w / 2, "end": w}.get(anchor, 0)
        baseline = y + h / 2 + text_metrics.BASELINE_BELOW_CENTRE * size
        tag = "text"
        if "field" in shape:
            attrs.append(("data-field", ""))
        attrs += [("x", number(ax)), ("y", number(baseline)), ("font-size", number(size))]
        if shape.get("bold"):
            attrs.append(("font-weight", "bold"))
        if anchor != "start":
            attrs.append(("text-anchor", anchor))
        attrs += [("data-width", number(w)), ("data-height", number(h))]
        content = shape["text"] if "text" in shape else placeholder
        fill = fill or "#000000"
        stroke = None
    else:
        raise ValueError("unknown shape %r" % shape)
    if tag != "polyline":
        attrs += paint("fill", fill) if fill else [("fill", "none")]
    if stroke:
        attrs += paint("stroke", stroke)
        attrs += [("stroke-width", number(shape.get("width", 1))), ("stroke-linejoin", "round")]
        if tag == "polyline":
            attrs.append(("stroke-linecap", "round"))
    return tag, attrs, content


def extent(shape):
    """The box a shape covers, for the file's viewBox."""
    if "poly" in shape or "line" in shape:
        pts = shape.get("poly") or shape.get("line")
        xs, ys = pts[0::2], pts[1::2]
        x, y, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    else:
        key = next(k for k in ("rect", "round", "ellipse", "box", "field") if k in shape)
        x, y, w, h = normal_box(shape[key])
    grow = shape.get("width", 1) / 2 if shape.get("stroke") or "line" in shape else 0
    return x - grow, y - grow, x + w + grow, y + h + grow


def svg_text(shapes, placeholder="Text"):
    x0 = min(extent(s)[0] for s in shapes)
    y0 = min(extent(s)[1] for s in shapes)
    x1 = max(extent(s)[2] for s in shapes)
    y1 = max(extent(s)[3] for s in shapes)
    x0, y0 = int(x0 // 1), int(y0 // 1)
    w, h = max(1, -int(-(x1 - x0) // 1)), max(1, -int(-(y1 - y0) // 1))
    root = [("xmlns", "http://www.w3.org/2000/svg"), ("viewBox", "%d %d %d %d" % (x0, y0, w, h)),
            ("width", str(w)), ("height", str(h))]
    if any("text" in s or "field" in s for s in shapes):
        root.append(("font-family", text_metrics.FONT_FAMILY))

    def line(tag, attrs, content, indent):
        a = "".join(" %s=%s" % (k, quoteattr(v)) for k, v in attrs)
        if content is None:
            return "%s<%s%s/>" % ("  " * indent, tag, a)
        return "%s<%s%s>%s</%s>" % ("  " * indent, tag, a, escape(content), tag)

    # Runs of shapes on the same frames, each run a group; neighbouring runs that draw the same thing on
    # different frames become one group.
    runs = []
    for s in shapes:
        spans = s.get("frames")
        key = None if spans is None else [spans]
        body = line(*element(s, placeholder), 2 if key else 1)
        if runs and runs[-1][0] == key:
            runs[-1][1].append(body)
        else:
            runs.append([key, [body]])
    merged = []
    for key, body in runs:
        if merged and key and merged[-1][0] and merged[-1][1] == body:
            merged[-1][0] = merged[-1][0] + key
        else:
            merged.append([key, body])
    out = [line("svg", root, None, 0)[:-2] + ">"]
    for key, body in merged:
        if key is None:
            out += body
        else:
            out.append('  <g data-frames="%s">' % frames_text(key))
            out += body
            out.append("  </g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def rule_family(name, gen):
    """The family a symbol's name or role puts it in, or None."""
    if name in PAGES:
        return "pages"
    if name.startswith("Backdrop_") or name in ROOMS:
        return "rooms"
    if re.match(r"(Icon|LyingItem|Product|After)\d*[A-Z]?\w*$", name) or name in ITEM_PARTS:
        return "items"
    if (name in gen["views"] or name in VIEW_PARTS or name.startswith("GenericView_") or name.startswith("UseSpot")
            or name.startswith("Unnamed")):
        return "views"
    if name in gen["contents"]:
        role = gen["roles"].get(name, "")
        return "views" if USE_AND_PICKUP.match(role) or name.startswith("Unnamed") else "puzzles"
    return None


def family_of(name, gen, holders, seen=()):
    """The folder of a symbol: pages, rooms, views, puzzles, items or controls. A part without a family of
    its own goes with the first of its holders that has one."""
    family = rule_family(name, gen)
    if family:
        return family
    for holder in holders.get(name, []):
        if holder not in seen:
            family = family_of(holder, gen, holders, seen + (name,))
            if family != "controls":
                return family
    return "controls"


def holders_of(library):
    out = {}
    for holder, s in library.symbols.items():
        for c in s.get("children", []):
            out.setdefault(c["class"], []).append(holder)
    return out


def load_gen(gen_dir):
    sys.path.insert(0, gen_dir)
    library = importlib.import_module("library")
    views, contents, roles = set(), set(), {}
    try:
        places = importlib.import_module("world_places")
        world = importlib.import_module("world_lib")
        roles = dict(getattr(world, "ROLES", {}))
        for board in places.BOARDS.values():
            for cls, _kind, _reach, items in board["views"].values():
                views.add(cls)
                contents.update(c[0] for c in items)
            contents.update(c[0] for c in board["children"])
        for items in places.SCENE_CLIPS.values():
            contents.update(c[0] for c in items)
    except ImportError:
        pass
    try:
        inventory = importlib.import_module("inventory_lib")
        views.add("CloseupOverlay")
        views.update(cls for _, _, cls in inventory.CLOSEUPS)
    except (ImportError, AttributeError):
        pass
    return library, {"views": views, "contents": contents, "roles": roles}


def python_pictures(library):
    """(name, shapes) of every symbol drawn in Python; shapes is [] for one drawn with nothing."""
    art = getattr(library, "art", None)
    for name, s in library.symbols.items():
        pics = s.get("pictures")
        if pics is None and art is not None and hasattr(art, "pictures"):
            pics = art.pictures(name, s)
        if pics is not None:
            yield name, pics


def placeholders(library):
    """The first text a placement gives each class: what a field shows when the file is opened alone."""
    out = {}
    for s in library.symbols.values():
        for c in s.get("children", []):
            if c.get("text"):
                out.setdefault(c["class"], c["text"])
    return out


def existing_files(out_dir):
    found = {}
    for folder, _dirs, files in os.walk(out_dir):
        for f in files:
            if f.endswith(".svg"):
                found[f[:-4]] = os.path.join(folder, f)
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--gen-dir", default=HERE)
    ap.add_argument("--out", default=os.path.join(HERE, "..", "art"))
    ap.add_argument("--force", action="store_true")
    ap.add_argument("--prune", action="store_true")
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    library, gen = load_gen(os.path.abspath(args.gen_dir))
    texts = placeholders(library)
    holders = holders_of(library)
    have = existing_files(args.out)
    written = removed = 0
    for name, pics in python_pictures(library):
        if args.names and name not in args.names:
            continue
        if not pics:
            if args.prune and name in have:
                os.remove(have[name])
                removed += 1
            continue
        path = have.get(name) or os.path.join(args.out, family_of(name, gen, holders), name + ".svg")
        if os.path.exists(path) and not args.force:
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(svg_text(pics, texts.get(name, "Text")))
        written += 1
    print("art_to_svg: %d file(s) written, %d removed" % (written, removed))


if __name__ == "__main__":
    main()
