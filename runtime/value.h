#pragma once
// The one dynamic value type of the game: what the store holds and what the
// state record's lists are made of. Lists keep a text "" placeholder at index 0
// where the game wants one; the value type itself knows nothing of that.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace er {

class Value;
using List = std::vector<Value>;

class Value {
 public:
  Value() = default;                            // none
  Value(double n) : v_(n) {}                    // number
  Value(int n) : v_(static_cast<double>(n)) {}  // number
  Value(bool b) : v_(b) {}                      // boolean
  Value(const char* s) : v_(std::string(s)) {}  // text
  Value(std::string s) : v_(std::move(s)) {}    // text
  Value(List l) : v_(std::move(l)) {}           // list

  bool isNone() const { return v_.index() == 0; }
  bool isNumber() const { return v_.index() == 1; }
  bool isBool() const { return v_.index() == 2; }
  bool isText() const { return v_.index() == 3; }
  bool isList() const { return v_.index() == 4; }

  // Accessors return a neutral value when the kind differs; callers that care test first.
  double number() const { return isNumber() ? std::get<1>(v_) : 0.0; }
  bool boolean() const { return isBool() && std::get<2>(v_); }
  const std::string& text() const;
  const List& list() const;
  List& list();  // turns a non-list into an empty list first

  // Equality by kind and content: a number never equals a text, none equals only none.
  // By hand rather than the variant's own: every frame compares the whole record, hundreds of flags, and
  // the variant's visit costs several times a number's comparison.
  friend bool operator==(const Value& a, const Value& b) {
    if (a.v_.index() != b.v_.index()) return false;
    switch (a.v_.index()) {
      case 1:
        return *std::get_if<1>(&a.v_) == *std::get_if<1>(&b.v_);
      case 2:
        return *std::get_if<2>(&a.v_) == *std::get_if<2>(&b.v_);
      case 3:
        return *std::get_if<3>(&a.v_) == *std::get_if<3>(&b.v_);
      case 4:
        return *std::get_if<4>(&a.v_) == *std::get_if<4>(&b.v_);
      default:
        return true;  // none, or both valueless
    }
  }
  friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }
  // Lists equal element by element, numbers (most of the record's entries) tested first without the
  // kind switch.
  friend bool sameList(const List& a, const List& b) {
    if (a.size() != b.size()) return false;
    const Value* p = a.data();
    const Value* q = b.data();
    for (size_t i = 0, n = a.size(); i < n; ++i) {
      const size_t kind = p[i].v_.index();
      if (kind != q[i].v_.index()) return false;
      if (kind == 1) {
        if (*std::get_if<1>(&p[i].v_) != *std::get_if<1>(&q[i].v_)) return false;
      } else if (!(p[i] == q[i])) {
        return false;
      }
    }
    return true;
  }

  std::string toString() const;  // for logs and driver messages: 3, "a", true, none, ["",1]

 private:
  std::variant<std::monostate, double, bool, std::string, List> v_;
};

// Reads past the end as none; a read of a flag that a list lacks therefore counts as pending.
inline Value at(const List& l, long i) {
  return (i >= 0 && static_cast<size_t>(i) < l.size()) ? l[static_cast<size_t>(i)] : Value();
}
// Writing past the end grows the list with none.
inline void put(List& l, long i, Value v) {
  if (i < 0) return;
  if (static_cast<size_t>(i) >= l.size()) l.resize(static_cast<size_t>(i) + 1);
  l[static_cast<size_t>(i)] = std::move(v);
}
// A flag is done once it is the number 0; anything else (none included) is pending.
inline bool isDone(const List& l, long i) { return at(l, i) == Value(0); }

}  // namespace er
