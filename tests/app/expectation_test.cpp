/*
 * Checks how a driver expectation is read from text and judged, on plain strings and values with
 * no app running. parseLiteral reads a right-hand value, parseExpectation splits a line into a
 * left side, an operator and the text left over, and holds compares two values. The parsers answer
 * with an empty result and a reason when the text is wrong, so the tests check the result before
 * they look inside it.
 */
#include "app/driver/expectation.h"

#include <gtest/gtest.h>

namespace er {
namespace {

TEST(Literal, ReadsEveryRightSideForm) {
  // Covers the less obvious forms: 1e3 is the number 1000, open and closed are texts without
  // quotes, none is the default Value, and lists may nest and hold spaces. An operator inside
  // quotes stays part of the text.
  const struct {
    const char* text;
    Value value;
  } cases[] = {
      {"4", 4},
      {"-1.5", -1.5},
      {"1e3", 1000},
      {"\"\"", ""},
      {"\"say \\\"hi\\\" \\\\ \"", "say \"hi\" \\ "},
      {"\"a == b < c\"", "a == b < c"},
      {"true", true},
      {"false", false},
      {"none", Value()},
      {"open", "open"},
      {"closed", "closed"},
      {"[]", List{}},
      {"[\"\", 4, 6]", List{"", 4, 6}},
      {"[\"\",[1,\"x\"],[]]", List{"", List{1, "x"}, List{}}},
      {"  [ 1 , 2 ]  ", List{1, 2}},
  };
  for (const auto& c : cases) {
    std::string_view text = c.text;
    std::string error;
    std::optional<Value> v = parseLiteral(text, &error);
    // Stops before the dereference below, and prints the parser's own reason.
    ASSERT_TRUE(v) << c.text << ": " << error;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

// Each text is close to a valid one. A C-style number reader would take 0x10 and nan, or stop
// after 1.2 in 1.2.3; here all three are refused, as is True with a capital. A refusal must also
// give a reason.
TEST(Literal, RefusesWhatIsNoValue) {
  for (const char* text : {"", "sixty", "1.2.3", "0x10", "nan", "[1 2]", "[1,", "\"open", "True"}) {
    std::string_view rest = text;
    std::string error;
    EXPECT_FALSE(parseLiteral(rest, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(Expectation, SplitsAtTheOperatorAndKeepsWhatFollows) {
  // For a clip, the last dot before the operator parts path from name: @Symbol60_201#2.mc1.visible
  // gives the path @Symbol60_201#2.mc1 and the name visible. Other sources leave the path empty,
  // and gate has no name either. In "Ads.score < 7 500" the value ends at 7 and 500 is handed back
  // as the rest, the place where wait-until has its time limit.
  const struct {
    const char* text;
    Probe::Source source;
    const char* path;
    const char* name;
    Compare op;
    const char* rest;
  } cases[] = {
      {"root.label == \"f1\"", Probe::Source::Clip, "root", "label", Compare::Eq, ""},
      {"item 5.frame != 2", Probe::Source::Clip, "item 5", "frame", Compare::Ne, ""},
      {"@Symbol60_201#2.mc1.visible==true", Probe::Source::Clip, "@Symbol60_201#2.mc1", "visible",
       Compare::Eq, ""},
      {"MyVar.total <= 63", Probe::Source::MyVar, "", "total", Compare::Le, ""},
      {"Ads.score < 7 500", Probe::Source::Ads, "", "score", Compare::Lt, "500"},
      {"store.size >= 1", Probe::Source::Store, "", "size", Compare::Ge, ""},
      {"store.lastFrame > 3", Probe::Source::Store, "", "lastFrame", Compare::Gt, ""},
      {"gate == closed 2000", Probe::Source::Gate, "", "", Compare::Eq, "2000"},
      {"sound.music == true", Probe::Source::Sound, "", "music", Compare::Eq, ""},
      {"service.last == \"a > b\"", Probe::Source::Service, "", "last", Compare::Eq, ""},
  };
  for (const auto& c : cases) {
    ParsedExpectation p = parseExpectation(c.text);
    ASSERT_TRUE(p.expectation) << c.text << ": " << p.error;
    const Expectation& e = *p.expectation;
    EXPECT_EQ(e.lhs.source, c.source) << c.text;
    EXPECT_EQ(e.lhs.path, c.path) << c.text;
    EXPECT_EQ(e.lhs.name, c.name) << c.text;
    EXPECT_EQ(e.op, c.op) << c.text;
    EXPECT_EQ(p.rest, c.rest) << c.text;
  }
}

// An index and a trailing .length are taken off the name and kept apart: Ads.array.length has the
// name array with length set.
TEST(Expectation, ReadsIndexAndLengthOfFields) {
  ParsedExpectation indexed = parseExpectation("MyVar.MArr1[3] == 13");
  ASSERT_TRUE(indexed.expectation) << indexed.error;
  EXPECT_EQ(indexed.expectation->lhs.index, 3);
  EXPECT_FALSE(indexed.expectation->lhs.length);
  ParsedExpectation length = parseExpectation("Ads.array.length == 0");
  ASSERT_TRUE(length.expectation) << length.error;
  EXPECT_EQ(length.expectation->lhs.name, "array");
  EXPECT_TRUE(length.expectation->lhs.length);
}

// Equality does not convert between kinds: the text "4" differs from the number 4, and none
// differs from false. Equal numbers mark the edge, with 4 <= 4 true and 4 > 4 false.
TEST(Compare, OrdersNumbersOnlyAndComparesEverythingElseByValue) {
  std::string error;
  EXPECT_EQ(holds(Value(3), Compare::Lt, Value(4), &error), true);
  EXPECT_EQ(holds(Value(4), Compare::Le, Value(4), &error), true);
  EXPECT_EQ(holds(Value(4), Compare::Gt, Value(4), &error), false);
  EXPECT_EQ(holds(Value("4"), Compare::Eq, Value(4), &error), false);
  EXPECT_EQ(holds(Value(List{"", 4}), Compare::Eq, Value(List{"", 4}), &error), true);
  EXPECT_EQ(holds(Value(), Compare::Ne, Value(false), &error), true);
  // Two texts have no order, so the answer is a reason that starts with the operator used. The
  // driver's failure message for such a line carries the same words.
  EXPECT_FALSE(holds(Value("a"), Compare::Lt, Value("b"), &error));
  EXPECT_EQ(error, "< compares numbers only");
}

}  // namespace
}  // namespace er
