/*
 * Turns the text of one comparison into an Expectation and decides whether two values satisfy an
 * operator. parseExpectation finds the operator, gives the part before it to parseProbe, which
 * picks the source and leaves field forms to parseField, and lets parseLiteral consume the part
 * after it. Text left over goes back to the caller as rest. A stage that fails gives an empty
 * optional and one error text, which parseExpectation passes on. The helpers work on views into
 * the caller's text, and what goes into the result is copied into strings.
 */
#include "app/driver/expectation.h"

#include <cctype>
#include <cstdlib>

namespace er {

namespace {

// The cast matters: isspace and isalnum are undefined for negative values, which a plain char can
// hold for bytes above 127.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Returns a view into the same text, so it lives no longer than that text; all blanks give an
// empty view.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool isIdentifier(std::string_view s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
  for (char c : s)
    if (!isWordChar(c)) return false;
  return true;
}

// The error message in parseProbe spells out the same names, so a new property has to be added in
// both places.
constexpr std::string_view kClipProperties[] = {"frame", "label", "visible", "alpha", "x",
                                                "y",     "text",  "onstage", "button"};

// A prefix with a closed set of names after it. The names are kept as one string because the error
// message prints them as they are.
struct Reading {
  std::string_view prefix;
  Probe::Source source;
  std::string_view names;  // the allowed readings, blank-separated
};
constexpr Reading kReadings[] = {
    {"sound.", Probe::Source::Sound, "last count music"},
    {"url.", Probe::Source::Url, "last"},
    {"service.", Probe::Source::Service, "last"},
    {"speech.", Probe::Source::Speech, "last count"},
};

// Compares whole words, so "las" does not match "last", and an empty name matches nothing in these
// lists.
bool listed(std::string_view names, std::string_view name) {
  size_t at = 0;
  while (at < names.size()) {
    size_t end = names.find(' ', at);
    if (end == std::string_view::npos) end = names.size();
    if (names.substr(at, end - at) == name) return true;
    at = end + 1;
  }
  return false;
}

// FIELD, FIELD[I] or FIELD.length, after "MyVar.", "Ads." or "store.".
bool parseField(std::string_view s, Probe& p, std::string* error) {
  // A bare ".length" is too short for this branch and fails the identifier check below. So does
  // FIELD[2].length, whose brackets remain after the suffix is cut, so length and index are never
  // both set.
  if (s.size() > 7 && s.substr(s.size() - 7) == ".length") {
    p.length = true;
    s.remove_suffix(7);
  } else if (!s.empty() && s.back() == ']') {
    // For "list[3]" the bracket is at 4 and the size is 7, so one character from 5 is taken: "3".
    // With no opening bracket the number stays empty and is refused below.
    size_t open = s.find('[');
    std::string_view number = open == std::string_view::npos ? "" : s.substr(open + 1, s.size() - open - 2);
    char* end = nullptr;
    std::string digits(number);
    long i = std::strtol(digits.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so the test on end refuses "2x", which
    // would otherwise pass as 2.
    if (digits.empty() || *end != '\0' || i < 0) {
      *error = "an index of 0 or more in [ ] expected in \"" + p.text + "\"";
      return false;
    }
    p.index = i;
    s = s.substr(0, open);
  }
  if (!isIdentifier(s)) {
    *error = "a field name expected in \"" + p.text + "\"";
    return false;
  }
  p.name = std::string(s);
  return true;
}

std::optional<Probe> parseProbe(std::string_view s, std::string* error) {
  Probe p;
  // Set before any check, because the error messages here and in parseField quote it.
  p.text = std::string(s);
  if (s.empty()) {
    *error = "a left side expected before the operator";
    return std::nullopt;
  }
  if (s == "gate") {
    p.source = Probe::Source::Gate;
    return p;
  }
  if (s == "focus") {
    p.source = Probe::Source::Focus;
    return p;
  }
  if (s == "store.size") {
    p.source = Probe::Source::Store;
    p.name = "size";
    return p;
  }
  struct FieldSource {
    std::string_view prefix;
    Probe::Source source;
  };
  // These prefixes and those of kReadings are tried before clip paths and settle the matter:
  // "sound.x" is an unknown reading, although x is a clip property.
  for (FieldSource f : {FieldSource{"MyVar.", Probe::Source::MyVar}, FieldSource{"Ads.", Probe::Source::Ads},
                        FieldSource{"store.", Probe::Source::Store}}) {
    if (s.substr(0, f.prefix.size()) != f.prefix) continue;
    p.source = f.source;
    if (!parseField(s.substr(f.prefix.size()), p, error)) return std::nullopt;
    return p;
  }
  for (const Reading& r : kReadings) {
    if (s.substr(0, r.prefix.size()) != r.prefix) continue;
    std::string_view name = s.substr(r.prefix.size());
    if (!listed(r.names, name)) {
      *error = "unknown reading \"" + p.text + "\" (" + std::string(r.prefix) + " takes " +
               std::string(r.names) + ")";
      return std::nullopt;
    }
    p.source = r.source;
    p.name = std::string(name);
    return p;
  }
  // The last dot separates path and property, since paths have dots of their own: "a.b.frame"
  // gives path "a.b" and property "frame". Only the property is checked here, not the path.
  size_t dot = s.rfind('.');
  if (dot == std::string_view::npos) {
    *error =
        "PATH.PROPERTY, MyVar.FIELD, Ads.FIELD, store.KEY, gate, focus, sound.*, url.last or service.last "
        "expected, "
        "found \"" +
        p.text + "\"";
    return std::nullopt;
  }
  std::string_view property = s.substr(dot + 1);
  bool known = false;
  for (std::string_view k : kClipProperties) known = known || k == property;
  if (!known) {
    *error = "unknown clip property \"" + std::string(property) +
             "\" (one of frame, label, visible, alpha, x, y, text, onstage, button)";
    return std::nullopt;
  }
  p.source = Probe::Source::Clip;
  p.path = std::string(trim(s.substr(0, dot)));
  p.name = std::string(property);
  return p;
}

}  // namespace

std::string_view compareText(Compare op) {
  switch (op) {
    case Compare::Eq:
      return "==";
    case Compare::Ne:
      return "!=";
    case Compare::Lt:
      return "<";
    case Compare::Le:
      return "<=";
    case Compare::Gt:
      return ">";
    case Compare::Ge:
      return ">=";
  }
  return "?";
}

ParsedExpectation parseExpectation(std::string_view text) {
  ParsedExpectation out;
  text = trim(text);
  // The left side holds no operator characters, so the first one starts the operator.
  size_t at = text.find_first_of("=!<>");
  if (at == std::string_view::npos) {
    out.error = "LHS OP RHS expected (OP one of == != < <= > >=), found \"" + std::string(text) + "\"";
    return out;
  }
  Expectation e;
  char c = text[at];
  // A lone = or ! matches none of the branches below and ends as an unknown operator, while < and
  // > are valid with or without the second character.
  bool twoChars = at + 1 < text.size() && text[at + 1] == '=';
  if (c == '=' && twoChars)
    e.op = Compare::Eq;
  else if (c == '!' && twoChars)
    e.op = Compare::Ne;
  else if (c == '<')
    e.op = twoChars ? Compare::Le : Compare::Lt;
  else if (c == '>')
    e.op = twoChars ? Compare::Ge : Compare::Gt;
  else {
    out.error = "unknown operator \"" + std::string(1, c) + "\" (one of == != < <= > >=)";
    return out;
  }
  std::optional<Probe> lhs = parseProbe(trim(text.substr(0, at)), &out.error);
  if (!lhs) return out;
  std::string_view right = text.substr(at + (twoChars ? 2 : 1));
  std::string_view start = trim(right);
  // parseLiteral moves right past what it read. The length still left then tells where the literal
  // ended in start, which is why start is taken first.
  std::optional<Value> rhs = parseLiteral(right, &out.error);
  if (!rhs) return out;
  e.lhs = std::move(*lhs);
  e.rhs = std::move(*rhs);
  // For "MyVar.n == 5 20", start is "5 20"; if the literal ends after 5, "20" remains, so the
  // first 4 - 2 = 2 characters, trimmed to "5", go into the text and "20" becomes rest.
  e.text = e.lhs.text + " " + std::string(compareText(e.op)) + " " +
           std::string(trim(start.substr(0, start.size() - trim(right).size())));
  out.rest = std::string(trim(right));
  out.expectation = std::move(e);
  return out;
}

std::optional<bool> holds(const Value& a, Compare op, const Value& b, std::string* error) {
  switch (op) {
    case Compare::Eq:
      return a == b;
    case Compare::Ne:
      return a != b;
    default:
      break;
  }
  // Reached by the order operators alone. An empty result means the comparison makes no sense,
  // which is different from false; error must not be null here.
  if (!a.isNumber() || !b.isNumber()) {
    *error = std::string(compareText(op)) + " compares numbers only";
    return std::nullopt;
  }
  double x = a.number(), y = b.number();
  switch (op) {
    case Compare::Lt:
      return x < y;
    case Compare::Le:
      return x <= y;
    case Compare::Gt:
      return x > y;
    // Only Ge is left, as Eq and Ne returned above.
    default:
      return x >= y;
  }
}

}  // namespace er
