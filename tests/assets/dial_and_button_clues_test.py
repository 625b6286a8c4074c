"""The clues of the dial locks and the seven buttons read as a player reads them: the answer they give is
the one the solution tables hold, and nothing on them reads two ways.

Run: python3 -B tests/assets/dial_and_button_clues_test.py (ctest runs it with the build's interpreter).
"""
import math
import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "assets", "gen"))
import clue_pictures as cp  # noqa: E402
import puzzles_lib as pl  # noqa: E402
import svg_shapes  # noqa: E402

PUZZLES = os.path.join(ROOT, "assets", "art", "puzzles")
FIVE, FOUR = "Symbol69_83", "Symbol81_862"


def drawn(name, frame=1, frames=1):
    """The shapes the painters draw of the committed picture on `frame`."""
    shapes = svg_shapes.read_svg(os.path.join(PUZZLES, name + ".svg"), frames)
    def shows(spans):
        spans = spans if isinstance(spans, list) and spans and isinstance(spans[0], list) else [spans]
        return any(frame == f if isinstance(f, int) else f[0] <= frame <= f[1] for f in spans)
    return [s for s in shapes if "frames" not in s or shows(s["frames"])]


def distance_to_segment(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    t = max(0, min(1, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
    return math.hypot(px - (ax + t * (bx - ax)), py - (ay + t * (by - ay)))


class FiveDialMapTest(unittest.TestCase):
    def test_the_trail_passes_the_dials_symbols_in_dial_order(self):
        on_trail = [k for place, k in cp.map_symbols(FIVE) if place in cp.MAP_STOPS]
        self.assertEqual(on_trail, pl.DIALS[FIVE]["targets"])

    def test_every_symbol_of_a_dial_is_on_the_map_once(self):
        symbols = sorted(k for _, k in cp.map_symbols(FIVE))
        self.assertEqual(symbols, list(range(1, pl.DIALS[FIVE]["symbols"] + 1)))

    def test_no_symbol_off_the_trail_lies_near_it(self):
        trail = cp.map_trail()
        for place in cp.MAP_ASIDE:
            nearest = min(distance_to_segment(place, trail[i], trail[i + 1]) for i in range(len(trail) - 1))
            self.assertGreater(nearest, 2 * cp.MEDALLION, place)

    def test_prints_mark_every_stretch_of_the_trail(self):
        trail = cp.map_trail()
        for i in range(len(trail) - 1):
            prints = cp.footprints(trail[i], trail[i + 1], cp.MEDALLION + 6, cp.MEDALLION + 6)
            self.assertGreaterEqual(prints.count("</g>"), 2, (trail[i], trail[i + 1]))

    def test_the_map_draws_each_symbol_as_its_dial_does(self):
        glyphs = [tuple(cp.framed_only("Dial_" + FIVE, k)) for k in range(1, pl.DIALS[FIVE]["symbols"] + 1)]
        self.assertTrue(all(glyphs))
        self.assertEqual(len(set(glyphs)), len(glyphs))
        written = open(os.path.join(PUZZLES, "Clue_%s.svg" % FIVE)).read()
        for glyph in glyphs:
            for line in glyph:
                self.assertIn(line, written)


class FourDialDrawingTest(unittest.TestCase):
    def cakes(self):
        """(frosting colour, candles) of each cake on the committed drawing, left to right."""
        shapes = drawn("Clue_" + FOUR)
        frostings = sorted((s["round"] for s in shapes if "round" in s and s["round"][3] == 20),
                           key=lambda box: box[0])
        fills = {tuple(s["round"]): s["fill"] for s in shapes if "round" in s}
        candles = [s["rect"] for s in shapes if "rect" in s and s["rect"][2:] == [8, 36]]
        return [(fills[tuple(f)], sum(f[0] <= c[0] and c[0] + c[2] <= f[0] + f[2] for c in candles))
                for f in frostings]

    def test_each_cake_has_as_many_candles_as_its_dial_pips(self):
        self.assertEqual([n for _, n in self.cakes()], pl.DIALS[FOUR]["targets"])

    def test_the_cakes_take_the_colours_of_the_dials_bezels_in_order(self):
        face = drawn(FOUR, frame=2, frames=7)
        dials = [s for s in face if "ellipse" in s and s["ellipse"][2] == 122]
        bezels = [s["fill"] for s in sorted(dials, key=lambda s: s["ellipse"][0])]
        self.assertEqual([c for c, _ in self.cakes()], bezels)

    def test_a_dial_can_show_every_count_the_drawing_asks(self):
        self.assertLessEqual(max(pl.DIALS[FOUR]["targets"]), pl.DIALS[FOUR]["symbols"])


class ButtonLidTest(unittest.TestCase):
    def test_the_line_reaches_the_signs_in_the_order_the_buttons_are_pressed(self):
        self.assertEqual([k for _, k in cp.lid_signs()], pl.SEVEN_ORDER)
        self.assertEqual(sorted(pl.SEVEN_ORDER), list(range(1, 8)))

    def test_no_stretch_of_the_line_runs_through_another_sign(self):
        stops = [cp.LID_START] + cp.LID_PLACES
        for i in range(len(stops) - 1):
            for j, place in enumerate(cp.LID_PLACES):
                if place in (stops[i], stops[i + 1]):
                    continue
                self.assertGreater(distance_to_segment(place, stops[i], stops[i + 1]), cp.LID_MEDALLION + 4,
                                   (stops[i], stops[i + 1], place))

    def test_the_plate_engraves_each_button_with_the_sign_the_lid_shows(self):
        plate = open(os.path.join(PUZZLES, "ButtonPlate.svg")).read()
        for k in range(1, 8):
            for s in cp.sign(k, 80 + 80 * (k - 1), 112, 12):
                self.assertIn(cp.shape(s), plate, k)

    def test_no_two_signs_share_a_shape(self):
        def outline(k):
            return tuple((next(iter(part)), len(part.get("poly", []))) for part in cp.sign(k, 0, 0, 12))
        self.assertEqual(len({outline(k) for k in range(1, 8)}), 7)


if __name__ == "__main__":
    unittest.main()
