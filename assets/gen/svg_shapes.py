"""Turns one SVG file into the shape list the painters draw (the "pictures" of a symbol).

Transforms, opacities, gradient units and frame groups are resolved here, so the game reads plain shapes
in the clip's own coordinates: rect, round (a rect with equal corner radii), ellipse, path (verbs
M L C Q Z with their points), text and field, each with its fill and stroke paints. svgelements parses
path data, transforms and colours; the tree walk, the cascade and the gradients are ours, because the
frame groups and the text areas are conventions of this game (assets/art/README.md).
"""
import math
import re
import xml.etree.ElementTree as ET

import svgelements as se

import text_metrics

SVG = "{http://www.w3.org/2000/svg}"
HREFS = ("href", "{http://www.w3.org/1999/xlink}href")
INHERITED = {"fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity", "stroke-linejoin",
             "stroke-linecap", "stroke-miterlimit", "fill-rule", "font-size", "font-weight", "text-anchor",
             "color", "visibility"}
# Not drawn where they stand: descriptions, and what is only drawn where something refers to it.
IGNORED = {"title", "desc", "metadata", "defs", "linearGradient", "radialGradient", "symbol", "clipPath", "mask",
           "pattern", "filter", "marker"}
# Properties the painters cannot honour: a file that uses them fails rather than looking different here.
UNSUPPORTED = {"clip-path", "mask", "filter", "stroke-dasharray", "marker-start", "marker-mid", "marker-end"}
CONTAINERS = {"g", "a"}
SHAPES = {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path"}
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
EPS = 1e-9


class ArtError(Exception):
    pass


# --- affine matrices (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f ---------------------

def mul(m, n):
    """m after n."""
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def parse_transform(text):
    if not text:
        return IDENTITY
    m = se.Matrix(text)
    return (m.a, m.b, m.c, m.d, m.e, m.f)


def axis_aligned(m):
    return abs(m[1]) < EPS and abs(m[2]) < EPS


def area_scale(m):
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


# --- values -------------------------------------------------------------------------------------------

def length(value, what):
    text = str(value).strip()
    if text.endswith("px"):
        text = text[:-2]
    try:
        return float(text)
    except ValueError:
        raise ArtError("%s \"%s\" is not a number of user units" % (what, value)) from None


def numbers(text):
    return [float(v) for v in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", text or "")]


def properties(el):
    """The element's own presentation attributes, its style attribute winning."""
    props = {k: v for k, v in el.attrib.items() if not k.startswith("{")}
    for decl in props.pop("style", "").split(";"):
        if ":" in decl:
            k, v = decl.split(":", 1)
            props[k.strip()] = v.strip()
    return props


def parse_frames(text, frames, where):
    spans = []
    for part in re.split(r"[,\s]+", text.strip()):
        if not part:
            continue
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", part)
        if not m:
            raise ArtError("%s: data-frames \"%s\" is not like 2, 2-20 or 1,4" % (where, text))
        a = int(m.group(1))
        b = int(m.group(2) or a)
        if a < 1 or b < a or b > frames:
            raise ArtError("%s: frames %s outside 1..%d" % (where, part, frames))
        spans.append((a, b))
    if not spans:
        raise ArtError("%s: empty data-frames" % where)
    return spans


def intersect(outer, inner):
    out = []
    for a, b in outer:
        for c, d in inner:
            lo, hi = max(a, c), min(b, d)
            if lo <= hi:
                out.append((lo, hi))
    return out


def colour_hex(r, g, b, a):
    clamp = lambda v: max(0, min(255, int(round(v))))  # noqa: E731
    text = "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))
    return text if clamp(a * 255) == 255 else text + "%02x" % clamp(a * 255)


def rounded(v):
    v = round(v, 3)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


class Context:
    """What an element inherits: the cascade, the matrix to the clip's coordinates, opacity, frames."""

    def __init__(self, props, matrix, opacity, spans):
        self.props, self.matrix, self.opacity, self.spans = props, matrix, opacity, spans

    def child(self, el, where, frames):
        own = properties(el)
        props = {k: v for k, v in self.props.items() if k in INHERITED}
        props.update({k: v for k, v in own.items() if v != "inherit"})
        matrix = mul(self.matrix, parse_transform(own.get("transform")))
        opacity = self.opacity * float(own.get("opacity", 1))
        spans = self.spans
        if "data-frames" in own:
            spans = intersect(spans, parse_frames(own["data-frames"], frames, where))
            if not spans:
                raise ArtError("%s: data-frames \"%s\" lies outside the frames of its group"
                               % (where, own["data-frames"]))
        return Context(props, matrix, opacity, spans), own


class Picture:
    """One file being read."""

    def __init__(self, path, frames):
        self.path, self.frames = path, frames
        try:
            self.root = ET.parse(path).getroot()
        except ET.ParseError as e:
            raise ArtError("not well-formed XML: %s" % e) from None
        if self.root.tag != SVG + "svg":
            raise ArtError("the root element is not an SVG <svg>")
        self.ids = {el.get("id"): el for el in self.root.iter() if el.get("id")}
        self.shapes = []

    def where(self, el):
        name = el.tag.replace(SVG, "")
        return "<%s%s>" % (name, ' id="%s"' % el.get("id") if el.get("id") else "")

    def read(self):
        top = Context({}, IDENTITY, 1.0, [(1, self.frames)])
        for el in self.root:
            self.walk(el, top)
        return self.shapes

    def walk(self, el, parent, depth=0):
        if not el.tag.startswith(SVG):
            return  # an editor's own elements (its views, its settings)
        tag = el.tag[len(SVG):]
        if tag in IGNORED and not (tag == "symbol" and depth > 0):
            return
        if tag == "style":
            raise ArtError("style sheets are not supported: give properties as attributes or style=\"\"")
        where = self.where(el)
        ctx, own = parent.child(el, where, self.frames)
        if own.get("display") == "none":
            return
        for prop in UNSUPPORTED:
            if own.get(prop, "none").strip() != "none":
                raise ArtError("%s: %s is not supported" % (where, prop))
        if tag in CONTAINERS or (tag == "symbol" and depth > 0):
            for kid in el:
                self.walk(kid, ctx, depth)
        elif tag == "use":
            ref = next((el.get(h) for h in HREFS if el.get(h)), "")
            target = self.ids.get(ref[1:]) if ref.startswith("#") else None
            if target is None:
                raise ArtError("%s: <use> of \"%s\", which is no element of this file" % (where, ref))
            if depth > 20:
                raise ArtError("%s: <use> refers to itself" % where)
            ctx.matrix = mul(ctx.matrix, (1, 0, 0, 1, length(own.get("x", 0), "x"), length(own.get("y", 0), "y")))
            self.walk(target, ctx, depth + 1)
        elif tag in SHAPES:
            if ctx.props.get("visibility") not in ("hidden", "collapse"):
                self.shape(tag, own, ctx, where)
        elif tag == "text":
            if ctx.props.get("visibility") not in ("hidden", "collapse"):
                self.text(el, own, ctx, where)
        else:
            raise ArtError("%s is not supported" % where)

    # --- shapes ---

    def shape(self, tag, own, ctx, where):
        g = lambda k, d=0: length(own.get(k, d), k)  # noqa: E731
        m = ctx.matrix
        out = None
        if tag == "rect":
            x, y, w, h = g("x"), g("y"), g("width"), g("height")
            if w <= 0 or h <= 0:
                return
            rx, ry = own.get("rx"), own.get("ry")
            rx = length(rx if rx not in (None, "auto") else (ry if ry not in (None, "auto") else 0), "rx")
            ry = length(ry if ry not in (None, "auto") else rx, "ry")
            rx, ry = min(rx, w / 2), min(ry, h / 2)
            bbox = (x, y, w, h)
            # Radii a rounding apart (a corner clamped to half a side written with two decimals) are equal.
            if axis_aligned(m) and abs(rx * abs(m[0]) - ry * abs(m[3])) < 0.011:
                r = min(rx * abs(m[0]), ry * abs(m[3]))
                out = {"round" if r > 0 else "rect": self.box(m, x, y, w, h)}
                if r > 0:
                    out["r"] = rounded(r)
            else:
                out = self.outline(m, se.Rect(x, y, w, h, rx, ry).segments())
        elif tag in ("circle", "ellipse"):
            cx, cy = g("cx"), g("cy")
            rx = g("r") if tag == "circle" else g("rx")
            ry = g("r") if tag == "circle" else g("ry", own.get("rx", 0))
            if rx <= 0 or ry <= 0:
                return
            bbox = (cx - rx, cy - ry, 2 * rx, 2 * ry)
            if axis_aligned(m):
                out = {"ellipse": self.box(m, *bbox)}
            else:
                out = self.outline(m, se.Ellipse(cx, cy, rx, ry).segments())
        else:
            if tag == "line":
                pts = [g("x1"), g("y1"), g("x2"), g("y2")]
            elif tag in ("polyline", "polygon"):
                pts = numbers(own.get("points"))
                pts = pts[:len(pts) // 2 * 2]
            if tag == "path":
                try:
                    segments = list(se.Path(own.get("d", "")))
                except Exception as e:  # svgelements reports bad data in several ways
                    raise ArtError("%s: path data does not parse: %s" % (where, e)) from None
            else:
                if len(pts) < 4:
                    return
                segments = [se.Move(None, (pts[0], pts[1]))]
                segments += [se.Line(None, (pts[i], pts[i + 1])) for i in range(2, len(pts), 2)]
                if tag == "polygon":
                    segments.append(se.Close())
            out = self.outline(m, segments)
            if out is None:
                return
            if tag == "path":
                box = se.Path(own.get("d", "")).bbox()
                bbox = (box[0], box[1], box[2] - box[0], box[3] - box[1]) if box else (0, 0, 0, 0)
            else:
                xs, ys = pts[0::2], pts[1::2]
                bbox = (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
            if tag == "line":
                ctx.props = dict(ctx.props, fill="none")  # a line has no inside
        if out is None:
            return
        fill = self.paint(ctx, "fill", "black", bbox, where)
        stroke = self.paint(ctx, "stroke", "none", bbox, where)
        if fill is None and stroke is None:
            return
        if fill is not None:
            out["fill"] = fill
        if stroke is not None:
            out["stroke"] = stroke
            out["width"] = rounded(length(ctx.props.get("stroke-width", 1), "stroke-width") * area_scale(m))
            join = ctx.props.get("stroke-linejoin", "miter")
            cap = ctx.props.get("stroke-linecap", "butt")
            if join in ("round", "bevel"):
                out["join"] = join
            if cap in ("round", "square"):
                out["cap"] = cap
            limit = float(ctx.props.get("stroke-miterlimit", 4))
            if limit != 4 and "join" not in out:
                out["miter"] = limit
        if ctx.props.get("fill-rule") == "evenodd" and "path" in out:
            out["rule"] = "evenodd"
        self.emit(out, ctx)

    def box(self, m, x, y, w, h):
        x0, y0 = apply(m, x, y)
        x1, y1 = apply(m, x + w, y + h)
        return [rounded(min(x0, x1)), rounded(min(y0, y1)), rounded(abs(x1 - x0)), rounded(abs(y1 - y0))]

    def outline(self, m, segments):
        verbs, pts = [], []

        def add(verb, *points):
            verbs.append(verb)
            for p in points:
                x, y = apply(m, p[0], p[1])
                pts.extend((rounded(x), rounded(y)))

        for s in segments:
            if isinstance(s, se.Move):
                add("M", s.end)
            elif isinstance(s, se.Close):
                if verbs and verbs[-1] != "Z":
                    verbs.append("Z")
            elif isinstance(s, se.Line):
                add("L", s.end)
            elif isinstance(s, se.CubicBezier):
                add("C", s.control1, s.control2, s.end)
            elif isinstance(s, se.QuadraticBezier):
                add("Q", s.control, s.end)
            elif isinstance(s, se.Arc):
                if s.rx == 0 or s.ry == 0 or s.start == s.end:
                    add("L", s.end)
                else:
                    for c in s.as_cubic_curves():
                        add("C", c.control1, c.control2, c.end)
        if not verbs or verbs[0] != "M":
            return None
        return {"path": "".join(verbs), "pts": pts}

    # --- paints ---

    def paint(self, ctx, which, default, bbox, where):
        value = ctx.props.get(which, default).strip()
        if value == "none":
            return None
        alpha = float(ctx.props.get(which + "-opacity", 1)) * ctx.opacity
        if value.startswith("url("):
            ref = re.match(r"url\(\s*['\"]?#([^)'\"]+)['\"]?\s*\)", value)
            gradient = self.ids.get(ref.group(1)) if ref else None
            if gradient is None or gradient.tag not in (SVG + "linearGradient", SVG + "radialGradient"):
                raise ArtError("%s: %s \"%s\" is no gradient of this file" % (where, which, value))
            return self.gradient(gradient, ctx.matrix, alpha, bbox, where)
        return self.colour(value, alpha, ctx, where)

    def colour(self, value, alpha, ctx, where):
        if value == "currentColor":
            value = ctx.props.get("color", "black")
        c = None
        text = value.strip().lower()
        hex_form = re.fullmatch(r"#([0-9a-f]{3}|[0-9a-f]{4}|[0-9a-f]{6}|[0-9a-f]{8})", text)
        # svgelements takes any unknown word for black: only a known name, a hex or a function passes.
        known_name = text.isalpha() and (text == "black" or se.Color.parse_color_lookup(text) != se.Color.rgb_to_int(0, 0, 0))
        if hex_form or known_name or re.match(r"(rgb|rgba|hsl|hsla)\(", text):
            try:
                c = se.Color(text)
            except Exception:
                c = None
        if c is None or c.value is None:
            raise ArtError("%s: colour \"%s\" is not understood" % (where, value))
        return colour_hex(c.red, c.green, c.blue, c.alpha / 255 * alpha)

    def chain(self, gradient):
        seen = []
        while gradient is not None and gradient not in seen:
            seen.append(gradient)
            ref = next((gradient.get(h) for h in HREFS if gradient.get(h)), "")
            gradient = self.ids.get(ref[1:]) if ref.startswith("#") else None
        return seen

    def gradient(self, el, matrix, alpha, bbox, where):
        chain = self.chain(el)
        attr = lambda k, d=None: next((g.get(k) for g in chain if g.get(k) is not None), d)  # noqa: E731
        stops_el = next((g for g in chain if g.find(SVG + "stop") is not None), None)
        stops, last = [], 0.0
        for s in (stops_el.findall(SVG + "stop") if stops_el is not None else []):
            props = properties(s)
            off = props.get("offset", "0")
            off = float(off[:-1]) / 100 if off.endswith("%") else float(off)
            last = max(last, min(1.0, max(0.0, off)))
            colour = self.colour(props.get("stop-color", "black"), float(props.get("stop-opacity", 1)) * alpha,
                                 Context(props, IDENTITY, 1, []), where)
            stops.append([rounded(last), colour])
        if not stops:
            return None
        if len(stops) == 1:
            return stops[0][1]
        if attr("spreadMethod", "pad") != "pad":
            raise ArtError("%s: only gradients that pad are supported" % where)
        units = attr("gradientUnits", "objectBoundingBox")
        if units == "objectBoundingBox":
            x, y, w, h = bbox
            if w <= 0 or h <= 0:
                return None
            matrix = mul(matrix, (w, 0, 0, h, x, y))
        matrix = mul(matrix, parse_transform(attr("gradientTransform")))

        def coord(k, default):
            v = attr(k, default)
            if v.endswith("%"):
                if units != "objectBoundingBox":
                    raise ArtError("%s: a gradient in user space takes no percentages" % where)
                return float(v[:-1]) / 100
            return length(v, k)

        if el.tag == SVG + "linearGradient":
            out = {"linear": [coord("x1", "0%"), coord("y1", "0%"), coord("x2", "100%"), coord("y2", "0%")]}
        else:
            cx, cy, r = coord("cx", "50%"), coord("cy", "50%"), coord("r", "50%")
            if r <= 0:
                return stops[-1][1]  # a circle of no size paints the last colour
            fx, fy = coord("fx", attr("cx", "50%")), coord("fy", attr("cy", "50%"))
            # A focus outside the circle is moved onto it, as SVG 1.1 says (the painters would draw a cone).
            d = math.hypot(fx - cx, fy - cy)
            if d > r * 0.999:
                fx, fy = cx + (fx - cx) * r * 0.999 / d, cy + (fy - cy) * r * 0.999 / d
            out = {"radial": [cx, cy, r, fx, fy]}
        key = next(iter(out))
        out[key] = [round(v, 6) for v in out[key]]  # fractions of a box when in its units
        out["stops"] = stops
        if any(abs(a - b) > EPS for a, b in zip(matrix, IDENTITY)):
            out["matrix"] = [round(v, 6) for v in matrix]
        return out

    # --- text ---

    def text(self, el, own, ctx, where):
        m = ctx.matrix
        if not (axis_aligned(m) and abs(m[0] - m[3]) < 1e-6 and m[0] > 0):
            raise ArtError("%s: a text may be moved and scaled evenly, not turned or stretched" % where)
        scale = m[0]
        content = re.sub(r"\s+", " ", "".join(el.itertext())).strip()
        field = "data-field" in own
        size = length(ctx.props.get("font-size", 16), "font-size")
        weight = ctx.props.get("font-weight", "normal")
        bold = weight in ("bold", "bolder") or (weight.isdigit() and int(weight) >= 600)
        anchor = ctx.props.get("text-anchor", "start")
        x = (numbers(own.get("x")) or [0])[0]
        y = (numbers(own.get("y")) or [0])[0]
        if "data-width" in own:
            w = length(own["data-width"], "data-width")
        elif field:
            raise ArtError("%s: a text field needs data-width (the width it wraps at)" % where)
        else:
            w = text_metrics.ADVANCE * size * len(content)
        h = length(own["data-height"], "data-height") if "data-height" in own else text_metrics.LINE_HEIGHT * size
        left = x - {"middle": w / 2, "end": w}.get(anchor, 0)
        top = y - text_metrics.BASELINE_BELOW_CENTRE * size - h / 2
        # The area to the files' two decimals: the baseline written with two decimals then gives back the area
        # it was written from, and a glyph does not move to the next pixel row.
        x0, y0 = apply(m, left, top)
        box = [round(v, 2) + 0 for v in (x0, y0, w * scale, h * scale)]
        fill_value = ctx.props.get("fill", "black").strip()
        if fill_value.startswith("url("):
            raise ArtError("%s: a text is filled with a colour" % where)
        out = {"field": box} if field else {"text": content, "box": box}
        out["size"] = rounded(size * scale)
        if bold:
            out["bold"] = True
        out["align"] = {"middle": "center", "end": "right"}.get(anchor, "left")
        if fill_value != "none":
            out["fill"] = self.colour(fill_value, float(ctx.props.get("fill-opacity", 1)) * ctx.opacity, ctx, where)
        else:
            out["fill"] = "#00000000"
        self.emit(out, ctx)

    def emit(self, shape, ctx):
        if ctx.spans == [(1, self.frames)]:
            self.shapes.append(shape)
            return
        for a, b in ctx.spans:
            self.shapes.append(dict(shape, frames=a if a == b else [a, b]))


def read_svg(path, frames):
    """The shapes of the file for a symbol of `frames` frames; ArtError says what is wrong."""
    return Picture(path, frames).read()
