/*
 * Reads one value from the front of a text view, choosing by its first character: a quote starts a
 * text, a bracket starts a list whose items come from the same function again, and anything else
 * is a bare word or a number. On success the view begins right after the value, which lets a list
 * or the caller carry on from there; on failure it may already have moved.
 */
#include "app/driver/literal.h"

#include <cctype>
#include <cstdlib>

namespace er {

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<Value> parseLiteral(std::string_view& text, std::string* error) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  if (text.empty()) {
    *error = "a value expected on the right side";
    return std::nullopt;
  }
  char c = text.front();
  if (c == '"') {
    std::string s;
    for (size_t i = 1; i < text.size(); ++i) {
      // A backslash takes the next character as it stands, so \" does not end the text and \n
      // gives a plain n.
      if (text[i] == '\\' && i + 1 < text.size()) {
        s += text[++i];
      } else if (text[i] == '"') {
        text.remove_prefix(i + 1);
        return Value(s);
      } else {
        s += text[i];
      }
    }
    *error = "a text without its closing quote";
    return std::nullopt;
  }
  if (c == '[') {
    text.remove_prefix(1);
    List list;
    auto skipBlanks = [&] {
      while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    };
    // The empty list is settled here because the loop below wants a value first; for the same
    // reason "[1, ]" is refused.
    skipBlanks();
    if (!text.empty() && text.front() == ']') {
      text.remove_prefix(1);
      return Value(list);
    }
    for (;;) {
      std::optional<Value> item = parseLiteral(text, error);
      if (!item) return std::nullopt;
      list.push_back(std::move(*item));
      skipBlanks();
      if (text.empty()) break;
      if (text.front() == ',') {
        text.remove_prefix(1);
        continue;
      }
      if (text.front() == ']') {
        text.remove_prefix(1);
        return Value(list);
      }
      break;
    }
    *error = "a list without its closing ]";
    return std::nullopt;
  }
  size_t end = 0;
  while (end < text.size() && !isBlank(text[end]) && text[end] != ',' && text[end] != ']') ++end;
  std::string word(text.substr(0, end));
  struct Word {
    std::string_view name;
    Value value;
  };
  const Word words[] = {
      {"true", true}, {"false", false}, {"none", Value()}, {"open", "open"}, {"closed", "closed"}};
  for (const Word& w : words) {
    if (word == w.name) {
      text.remove_prefix(end);
      return w.value;
    }
  }
  char* stop = nullptr;
  double n = std::strtod(word.c_str(), &stop);
  // strtod alone would also take "inf", "nan" and hexadecimal, which the character set keeps out.
  // "1-2" passes the set, but strtod stops at the minus and the check of *stop refuses it.
  bool numeric = !word.empty() && word.find_first_not_of("0123456789+-.eE") == std::string::npos;
  if (numeric && *stop == '\0') {
    text.remove_prefix(end);
    return Value(n);
  }
  *error = "a number, \"text\", true, false, none, open, closed or [list] expected, found \"" + word + "\"";
  return std::nullopt;
}

}  // namespace er
