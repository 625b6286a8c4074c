"""The solved arrangements the swap clues draw: each meets its puzzle's goal and can be reached by trades.

Run: python3 -B tests/assets/clue_pictures_test.py (ctest runs it with the build's interpreter).
"""
import collections
import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "assets", "gen"))
import clue_pictures  # noqa: E402
import puzzles_lib as pl  # noqa: E402


def groups(row):
    """Places joined by a trade either way, as sets."""
    n = len(row["start"])
    parent = list(range(n + 1))

    def root(k):
        while parent[k] != k:
            k = parent[k]
        return k

    for a, nexts in enumerate(row["next"], start=1):
        for b in nexts:
            if b <= n:
                parent[root(a)] = root(b)
    out = collections.defaultdict(set)
    for k in range(1, n + 1):
        out[root(k)].add(k)
    return list(out.values())


class Arrangement(unittest.TestCase):
    def check(self, cls, row):
        got = clue_pictures.arrangement(cls)
        self.assertEqual(sorted(got), list(range(1, len(row["start"]) + 1)), "every place drawn")
        for place, picture in row["goal"]:
            self.assertEqual(got[place], picture, "goal of place %d" % place)
        # trades move pictures only within a group of joined places, and any order of them is reachable
        for group in groups(row):
            self.assertEqual(sorted(got[k] for k in group), sorted(row["start"][k - 1] for k in group), group)

    def test_each_swap_clue(self):
        for cls in pl.CLUES.values():
            if cls in pl.SWAPS:
                with self.subTest(cls):
                    self.check(cls, pl.SWAPS[cls])

    def test_leftover_pictures_stay_in_their_group(self):
        # Two groups holding the same pictures; the goal fixes one place in each, so a filling that ran
        # across the groups would hand the first group's leftovers to the second.
        row = {"start": [1, 2, 3, 1, 2, 3], "next": [[2], [1, 3], [2], [5], [6], [4]], "goal": [(3, 1), (4, 3)]}
        saved = dict(pl.SWAPS)
        pl.SWAPS["Fixture"] = row
        try:
            self.check("Fixture", row)
        finally:
            pl.SWAPS.clear()
            pl.SWAPS.update(saved)


if __name__ == "__main__":
    unittest.main()
