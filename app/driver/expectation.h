#pragma once
// The expressions of `expect` and `wait-until`: LHS OP RHS. Parsing only; what a left side reads is the
// driver's business (probe.cpp).
#include <optional>
#include <string>
#include <string_view>

#include "app/driver/literal.h"
#include "runtime/value.h"

namespace er {

enum class Compare { Eq, Ne, Lt, Le, Gt, Ge };

// The left side: one reading of the running game.
struct Probe {
  enum class Source {
    Clip,     // PATH.PROPERTY
    MyVar,    // MyVar.FIELD, MyVar.FIELD[I], MyVar.FIELD.length
    Ads,      // the same forms on the root's fields
    Store,    // store.KEY (same forms) and store.size
    Gate,     // "open" or "closed"
    Sound,    // sound.last, sound.count, sound.music
    Url,      // url.last
    Service,  // service.last
    Speech,   // speech.last, speech.count (what was said aloud)
    Focus,    // focus: the path of the clip the keys have focused, none when nothing is
  };
  Source source = Source::Clip;
  std::string path;           // Clip: the clip path
  std::string name;           // the property, field, key or reading
  std::optional<long> index;  // FIELD[I]
  bool length = false;        // FIELD.length
  std::string text;           // as written, for messages
};

struct Expectation {
  Probe lhs;
  Compare op = Compare::Eq;
  Value rhs;
  std::string text;  // LHS OP RHS as written
};

struct ParsedExpectation {
  std::optional<Expectation> expectation;
  std::string error;  // why the text is not an expectation
  std::string rest;   // what follows the right side, trimmed
};

ParsedExpectation parseExpectation(std::string_view text);

// Whether `a op b` holds. == and != use value equality (a text never equals a number, lists compare
// element-wise); the order operators take numbers only and set *error otherwise.
std::optional<bool> holds(const Value& a, Compare op, const Value& b, std::string* error);

std::string_view compareText(Compare op);

}  // namespace er
