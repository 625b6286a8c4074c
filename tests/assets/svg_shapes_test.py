"""The build step from SVG files to the shapes the painters draw: what it resolves (frames, transforms,
paints, text areas) and what it refuses, naming the file.

Run: python3 -B tests/assets/svg_shapes_test.py (ctest runs it with the build's interpreter).
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "assets", "gen"))
import svg_shapes  # noqa: E402


def svg(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'viewBox="-50 -50 100 100" width="100" height="100"><defs>%s</defs>%s</svg>' % (defs, body))


def write(folder, name, text):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return path


def read(body, frames=1, defs=""):
    with tempfile.TemporaryDirectory() as folder:
        return svg_shapes.read_svg(write(folder, "p.svg", svg(body, defs)), frames)


class ShapesTest(unittest.TestCase):
    def test_elements_become_the_painters_shapes(self):
        rows = [
            ('<rect x="1" y="2" width="30" height="20" fill="#ff0000"/>',
             {"rect": [1, 2, 30, 20], "fill": "#ff0000"}),
            # the viewBox frames the picture only: coordinates stay the clip's own
            ('<rect x="-40" y="-40" width="10" height="10" rx="3" fill="red"/>',
             {"round": [-40, -40, 10, 10], "r": 3, "fill": "#ff0000"}),
            ('<rect width="10" height="10" ry="3" fill="red"/>', {"round": [0, 0, 10, 10], "r": 3, "fill": "#ff0000"}),
            ('<circle cx="5" cy="5" r="5" fill="#00ff00" fill-opacity="0.5"/>',
             {"ellipse": [0, 0, 10, 10], "fill": "#00ff0080"}),
            ('<polygon points="0,0 10,0 0,10" fill="blue"/>', {"path": "MLLZ", "pts": [0, 0, 10, 0, 0, 10],
                                                               "fill": "#0000ff"}),
            ('<polyline points="0,0 10,0" fill="none" stroke="#000" stroke-width="2" stroke-linecap="round" '
             'stroke-linejoin="round"/>',
             {"path": "ML", "pts": [0, 0, 10, 0], "stroke": "#000000", "width": 2, "join": "round", "cap": "round"}),
            ('<line x1="0" y1="0" x2="5" y2="5" stroke="#000"/>',
             {"path": "ML", "pts": [0, 0, 5, 5], "stroke": "#000000", "width": 1}),
            ('<path d="M0 0 q5 10 10 0 t10 0 z" fill="#123456" fill-rule="evenodd"/>',
             {"path": "MQQZ", "pts": [0, 0, 5, 10, 10, 0, 15, -10, 20, 0], "fill": "#123456", "rule": "evenodd"}),
            ('<rect width="4" height="4" style="fill: #ffffff; stroke: none" fill="#000000"/>',
             {"rect": [0, 0, 4, 4], "fill": "#ffffff"}),
            ('<rect width="4" height="4" fill="#000000" opacity="0.5" stroke="#ffffff" stroke-miterlimit="8"/>',
             {"rect": [0, 0, 4, 4], "fill": "#00000080", "stroke": "#ffffff80", "width": 1, "miter": 8}),
        ]
        for body, want in rows:
            with self.subTest(body):
                self.assertEqual(read(body), [want])

    def test_unpainted_and_hidden_elements_draw_nothing(self):
        for body in ['<rect width="4" height="4" fill="none"/>', '<rect width="0" height="4"/>',
                     '<rect width="4" height="4" display="none"/>', '<g visibility="hidden"><circle r="3"/></g>',
                     '<title>A</title><desc>B</desc>']:
            with self.subTest(body):
                self.assertEqual(read(body), [])

    def test_transforms_are_applied(self):
        rows = [
            ('<g transform="translate(10 20) scale(2)"><rect width="5" height="5" rx="1" stroke="#000" '
             'stroke-width="1"/></g>', "round", {"round": [10, 20, 10, 10], "r": 2, "width": 2}),
            ('<circle cx="0" cy="0" r="5" transform="scale(2 1)"/>', "ellipse", {"ellipse": [-10, -5, 20, 10]}),
            ('<rect width="10" height="10" transform="rotate(90)"/>', "path",
             {"path": "MLLLZ", "pts": [0, 0, 0, 10, -10, 10, -10, 0]}),
            # corners clamped to half of each side are no longer equal: the rect becomes a path
            ('<rect width="10" height="4" rx="9"/>', "path", {"path": "MLCCCLCCCLCCCLCCCZ"}),
        ]
        for body, kind, want in rows:
            with self.subTest(body):
                (shape,) = read(body)
                self.assertIn(kind, shape)
                for key, value in want.items():
                    self.assertEqual(shape[key], value, key)

    def test_use_draws_its_element_moved(self):
        shapes = read('<rect id="r" width="2" height="2" fill="red"/><use href="#r" x="5" y="1"/>'
                      '<use xlink:href="#r" transform="translate(0 10)"/>'
                      '<use href="#s" x="20"/>', defs='<symbol id="s"><rect width="3" height="3"/></symbol>')
        self.assertEqual([s["rect"] for s in shapes], [[0, 0, 2, 2], [5, 1, 2, 2], [0, 10, 2, 2], [20, 0, 3, 3]])

    def test_frame_groups_narrow_and_repeat(self):
        shapes = read('<rect width="1" height="1"/>'
                      '<g data-frames="2-6"><rect width="2" height="2"/>'
                      '<g data-frames="4"><rect width="3" height="3"/></g></g>'
                      '<rect width="4" height="4" data-frames="1,3-4"/>'
                      '<g data-frames="1-8"><rect width="5" height="5"/></g>', frames=8)
        self.assertEqual([(s["rect"][2], s.get("frames")) for s in shapes],
                         [(1, None), (2, [2, 6]), (3, 4), (4, 1), (4, [3, 4]), (5, None)])

    def test_gradients_are_resolved_into_the_shapes_space(self):
        defs = ('<linearGradient id="base"><stop offset="0" stop-color="#000"/>'
                '<stop offset="50%" stop-color="#fff" stop-opacity="0.5"/></linearGradient>'
                '<linearGradient id="box" href="#base" x2="0" y2="1"/>'
                '<radialGradient id="user" gradientUnits="userSpaceOnUse" cx="5" cy="5" r="5" fx="4">'
                '<stop offset="0" style="stop-color:#ff0000"/><stop offset="1" stop-color="#00f"/></radialGradient>'
                '<linearGradient id="one"><stop offset="0.3" stop-color="#abcdef"/></linearGradient>'
                '<radialGradient id="far" fx="2"><stop offset="0" stop-color="#000"/>'
                '<stop offset="1" stop-color="#fff"/></radialGradient>')
        shapes = read('<rect x="10" y="20" width="40" height="10" fill="url(#box)"/>'
                      '<g transform="translate(1 0)"><circle cx="5" cy="5" r="5" fill="url(\'#user\')"/></g>'
                      '<rect width="2" height="2" fill="url(#one)" opacity="0.5"/>'
                      '<rect width="2" height="2" fill="url(#far)"/>', defs=defs)
        self.assertEqual(shapes[0]["fill"], {"linear": [0, 0, 0, 1], "stops": [[0, "#000000"], [0.5, "#ffffff80"]],
                                             "matrix": [40, 0, 0, 10, 10, 20]})
        self.assertEqual(shapes[1]["fill"], {"radial": [5, 5, 5, 4, 5], "stops": [[0, "#ff0000"], [1, "#0000ff"]],
                                             "matrix": [1, 0, 0, 1, 1, 0]})
        self.assertEqual(shapes[2]["fill"], "#abcdef80", "one stop is a plain colour")
        self.assertEqual(shapes[3]["fill"]["radial"], [0.5, 0.5, 0.5, 0.9995, 0.5], "a focus outside is on the circle")

    def test_text_keeps_its_area_around_its_line(self):
        (label, field) = read('<text x="50" y="10" font-size="10" text-anchor="middle" font-weight="700" '
                              'fill="#fff" data-width="100" data-height="20">  Two\n words </text>'
                              '<g transform="translate(0 5) scale(2)"><text data-field="" x="0" y="0" font-size="8" '
                              'data-width="30">sample</text></g>')
        self.assertEqual(label, {"text": "Two words", "box": [0, -3.46, 100, 20], "size": 10, "bold": True,
                                 "align": "center", "fill": "#ffffff"})
        self.assertEqual(field["field"][2:], [60, 18.62])
        self.assertEqual((field["size"], field["align"], field["fill"]), (16, "left", "#000000"))
        (guessed,) = read('<text x="0" y="0" font-size="10" text-anchor="end">abcd</text>')
        self.assertEqual(guessed["box"][0], -24, "an area as wide as the text roughly is, ending at x")

    def test_what_cannot_be_drawn_is_refused_with_a_reason(self):
        rows = [
            ('<image href="a.png" width="4" height="4"/>', "<image>"),
            ('<style>rect { fill: red }</style>', "style sheets"),
            ('<rect width="4" height="4" fill="url(#nowhere)"/>', "no gradient"),
            ('<rect width="4" height="4" fill="orangish"/>', "orangish"),
            ('<use href="#nowhere"/>', "no element"),
            ('<g data-frames="3"><rect width="1" height="1"/></g>', "outside 1..2"),
            ('<g data-frames="2"><g data-frames="1"><rect width="1" height="1"/></g></g>', "outside the frames"),
            ('<g data-frames="two"/>', "data-frames"),
            ('<text data-field="" x="0" y="0">x</text>', "data-width"),
            ('<text x="0" y="0" transform="rotate(10)">x</text>', "turned"),
            ('<rect width="4px" height="4em"/>', "4em"),
            ('<rect width="4" height="4" style="stroke-dasharray: 2 1" stroke="#000"/>', "stroke-dasharray"),
            ('<g filter="url(#blur)"><rect width="4" height="4"/></g>', "filter"),
        ]
        for body, reason in rows:
            with self.subTest(body):
                with self.assertRaises(svg_shapes.ArtError) as caught:
                    read(body, frames=2)
                self.assertIn(reason, str(caught.exception))


class BuildTest(unittest.TestCase):
    def build(self, files):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for name, text in files.items():
            write(folder.name, name, text)
        out = os.path.join(folder.name, "symbols.json")
        run = subprocess.run([sys.executable, "-B", os.path.join(ROOT, "assets", "gen", "build_symbols.py"), out,
                              "--art", folder.name], capture_output=True, text=True)
        return run, out

    def test_pictures_join_the_structure_by_file_name(self):
        run, out = self.build({"controls/Curtain.svg": svg('<rect width="800" height="480"/>')})
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(out) as f:
            symbols = json.load(f)["symbols"]
        self.assertEqual(symbols["Curtain"]["pictures"], [{"rect": [0, 0, 800, 480], "fill": "#000000"}])
        self.assertNotIn("pictures", symbols["Ads"], "a symbol without a file draws nothing")

    def test_a_bad_file_fails_the_build_naming_it(self):
        rows = [
            ({"rooms/NoSuchSymbol.svg": svg("")}, ["NoSuchSymbol.svg", "no symbol"]),
            ({"a/Curtain.svg": svg(""), "b/Curtain.svg": svg("")}, ["Curtain.svg", "second picture"]),
            ({"controls/Curtain.svg": "<svg"}, ["Curtain.svg", "XML"]),
            ({"controls/Curtain.svg": svg('<g data-frames="2"/>')}, ["Curtain", "outside 1..1"]),
        ]
        for files, mentions in rows:
            with self.subTest(files):
                run, _ = self.build(files)
                self.assertNotEqual(run.returncode, 0)
                for m in mentions:
                    self.assertIn(m, run.stderr)


if __name__ == "__main__":
    unittest.main()
