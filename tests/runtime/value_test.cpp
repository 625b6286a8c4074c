/*
 * Pins down how script values compare, print and read when the kind or the index is not the
 * expected one. Reads that do not fit give a neutral result instead of failing, while writes may
 * reshape the value. The list helpers at, put and isDone build on the same idea: a missing entry
 * reads as none, and none is not done.
 */
#include "runtime/value.h"

#include <gtest/gtest.h>

#include <utility>

namespace er {
namespace {

TEST(ValueTest, EqualityNeedsTheSameKindAndContent) {
  struct Row {
    Value a, b;
    bool equal;
  };
  // Whole and fractional numbers are one kind, so 1 equals 1.0. None, booleans and text each stay
  // apart from numbers, even where they look alike, as with 0 and false.
  const Row rows[] = {
      {Value(), Value(), true},         {Value(), Value(0), false},
      {Value(), Value(""), false},      {Value(1), Value(1.0), true},
      {Value(1), Value("1"), false},    {Value(1), Value(true), false},
      {Value(0), Value(false), false},  {Value("a"), Value("a"), true},
      {List{"", 1}, List{"", 1}, true}, {List{"", 1}, List{"", 1.5}, false},
      {List{}, Value(), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.a.toString() + " vs " + r.b.toString());
    EXPECT_EQ(r.a == r.b, r.equal);
    EXPECT_EQ(r.a != r.b, !r.equal);
  }
}

TEST(ValueTest, PrintsEveryKind) {
  struct Row {
    Value v;
    const char* text;
  };
  const Row rows[] = {{Value(), "none"},
                      {Value(3), "3"},
                      {Value(-7), "-7"},
                      {Value(2.5), "2.5"},
                      {Value(true), "true"},
                      {Value("a"), "\"a\""},
                      {List{"", 1, List{}}, "[\"\",1,[]]"}};
  for (const Row& r : rows) EXPECT_EQ(r.v.toString(), r.text);
}

TEST(ValueTest, ListReadsPastTheEndAsNoneAndWritesGrowWithNone) {
  List flags{"", 0, 1};
  EXPECT_EQ(at(flags, 5), Value());
  EXPECT_EQ(at(flags, -1), Value());
  // Writing index 4 of a three-entry list fills index 3 with none and leaves five entries. The
  // negative index further down is ignored, so the size stays 5.
  put(flags, 4, 0);
  EXPECT_EQ(flags, (List{"", 0, 1, Value(), 0}));
  put(flags, -2, 9);
  EXPECT_EQ(flags.size(), 5u);

  struct Row {
    long index;
    bool done;
  };
  // Only the number 0 is done; a 1, a missing entry, none and the placeholder are pending.
  const Row rows[] = {{1, true}, {2, false}, {3, false}, {4, true}, {0, false}, {9, false}};
  for (const Row& r : rows) EXPECT_EQ(isDone(flags, r.index), r.done) << "index " << r.index;
  // Being done needs the number 0 itself: neither the text "0" nor false will do.
  EXPECT_FALSE(isDone(List{"", "0", false}, 1));
  EXPECT_FALSE(isDone(List{"", "0", false}, 2));
}

TEST(ValueTest, AccessorsOfAnotherKindAreNeutral) {
  Value text("x");
  EXPECT_EQ(text.number(), 0);
  EXPECT_FALSE(text.boolean());
  // The const form of list() only reads. The plain one used below turns a value of another kind
  // into a list, so the 4 is lost and only the pushed 1 remains.
  EXPECT_TRUE(std::as_const(text).list().empty());
  EXPECT_EQ(Value(4).text(), "");
  Value grown(4);
  grown.list().push_back(1);
  EXPECT_EQ(grown, (List{1}));
}

}  // namespace
}  // namespace er
