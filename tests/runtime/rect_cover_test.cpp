// A few rectangles for many changes: near ones join, far ones stay apart, and past the most kept the pair
// that grows least joins; whatever was added stays covered.
#include "runtime/rect_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace er {
namespace {

bool inside(const Rect& r, const Rect& outer) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

std::string show(const std::vector<Rect>& rects) {
  std::string out;
  for (const Rect& r : rects)
    out += "{" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + "," + std::to_string(int(r.w)) +
           "," + std::to_string(int(r.h)) + "} ";
  return out;
}

// Eight squares of 10 along a row, 100 apart: no two near enough to join.
std::vector<Rect> row() {
  std::vector<Rect> out;
  for (int i = 0; i < 8; ++i) out.push_back({i * 100.0, 0, 10, 10});
  return out;
}

std::vector<Rect> withoutFirst(std::vector<Rect> a) {
  a.erase(a.begin());
  return a;
}

std::vector<Rect> plus(std::vector<Rect> a, const std::vector<Rect>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(RectCoverTest, JoinsWhatLiesNearAndKeepsApartWhatLiesFar) {
  struct Case {
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> expected;  // in any order
  } cases[] = {
      {"two far apart", {{0, 0, 10, 10}, {500, 300, 20, 20}}, {{0, 0, 10, 10}, {500, 300, 20, 20}}},
      {"two overlapping", {{0, 0, 40, 20}, {30, 10, 40, 20}}, {{0, 0, 70, 30}}},
      {"one holding the other", {{0, 0, 100, 100}, {20, 20, 10, 10}}, {{0, 0, 100, 100}}},
      {"two a unit apart along an edge", {{0, 0, 30, 30}, {31, 0, 30, 30}}, {{0, 0, 61, 30}}},
      {"a cross, whose box is far larger than its bars",
       {{0, 45, 100, 10}, {45, 0, 10, 100}},
       {{0, 45, 100, 10}, {45, 0, 10, 100}}},
      {"a bridge between two that lay apart",
       {{0, 0, 20, 20}, {60, 0, 20, 20}, {15, 0, 50, 20}},
       {{0, 0, 80, 20}}},
      {"an empty one", {{0, 0, 10, 10}, {300, 300, 0, 40}}, {{0, 0, 10, 10}}},
      {"eight far apart, the most kept", row(), row()},
      // A ninth beneath the first: joining those two grows less than joining any two along the row.
      {"a ninth past the most", plus(row(), {{0, 70, 10, 10}}), plus({{0, 0, 10, 80}}, withoutFirst(row()))},
  };
  for (const Case& c : cases) {
    RectCover cover;
    for (const Rect& r : c.added) cover.add(r);
    std::vector<Rect> got = cover.rects();
    EXPECT_EQ(got.size(), c.expected.size()) << c.what << ": " << show(got);
    for (const Rect& e : c.expected)
      EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const Rect& r) { return same(r, e); }))
          << c.what << ": " << show({e}) << "missing from " << show(got);
  }
}

TEST(RectCoverTest, ManyScatteredChangesStayCoveredByTheMostKept) {
  RectCover cover;
  std::vector<Rect> added;
  uint32_t seed = 12345;
  auto next = [&](int below) {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) % uint32_t(below));
  };
  for (int i = 0; i < 300; ++i) {
    Rect r{next(780), next(460), 1 + next(20), 1 + next(20)};
    added.push_back(r);
    cover.add(r);
    ASSERT_LE(cover.rects().size(), RectCover::kMost) << "after " << i + 1;
  }
  for (const Rect& r : added)
    EXPECT_TRUE(
        std::any_of(cover.rects().begin(), cover.rects().end(), [&](const Rect& c) { return inside(r, c); }))
        << show({r}) << "left out of " << show(cover.rects());
}

}  // namespace
}  // namespace er
