#include "runtime/backends/file/value_json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace er {

namespace {

// Every integer up to 2^53 is exact in a double, so it survives the trip through int64 unchanged.
constexpr double kExactIntegerLimit = 9007199254740992.0;

std::string dumpCompact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Value> fromJsonAt(const Json& j, int depth) {
  switch (j.type()) {
    case Json::value_t::null:
      return Value();
    case Json::value_t::boolean:
      return Value(j.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return Value(j.get<double>());
    case Json::value_t::string:
      return Value(j.get<std::string>());
    case Json::value_t::array: {
      if (depth >= kMaxListDepth) return std::nullopt;
      List list;
      list.reserve(j.size());
      for (const Json& item : j) {
        std::optional<Value> v = fromJsonAt(item, depth + 1);
        if (!v) return std::nullopt;
        list.push_back(std::move(*v));
      }
      return Value(std::move(list));
    }
    default:
      return std::nullopt;  // objects, binary, discarded
  }
}

// The deepest nesting of arrays and objects outside strings. Measured before parsing so that a hostile
// document of 100,000 brackets is refused before a tree that deep is ever built.
int nestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Json toJson(const Value& v) {
  if (v.isBool()) return v.boolean();
  if (v.isText()) return v.text();
  if (v.isNumber()) {
    double n = v.number();
    if (!std::isfinite(n)) return nullptr;
    if (n == std::trunc(n) && std::fabs(n) <= kExactIntegerLimit) return static_cast<std::int64_t>(n);
    return n;
  }
  if (v.isList()) {
    Json array = Json::array();
    for (const Value& item : v.list()) array.push_back(toJson(item));
    return array;
  }
  return nullptr;
}

std::optional<Value> fromJson(const Json& j) { return fromJsonAt(j, 0); }

std::string documentText(const StoreEntries& entries) {
  if (entries.empty()) return "{}\n";
  std::string text = "{\n";
  bool first = true;
  for (const auto& [key, value] : entries.items()) {
    if (!first) text += ",\n";
    first = false;
    text += "  " + dumpCompact(Json(key)) + ": " + dumpCompact(toJson(value));
  }
  return text + "\n}\n";
}

std::optional<StoreEntries> parseDocument(const std::string& text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<StoreEntries> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (text.size() > kMaxDocumentBytes)
    return fail("the document is " + std::to_string(text.size()) + " bytes, far larger than any save");
  // The document object is one level; its lists may nest kMaxListDepth more.
  if (nestingDepth(text) > kMaxListDepth + 1) return fail("the document nests too deep");
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {
    return fail(text.empty() ? "the file is empty" : std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object())
    return fail(std::string("the document is a JSON ") + doc.type_name() + ", not an object");
  StoreEntries entries;
  for (const auto& [key, member] : doc.items()) {
    std::optional<Value> v = fromJson(member);
    if (!v) return fail("the member \"" + key + "\" holds no storable value");
    entries.set(key, std::move(*v));
  }
  return entries;
}

}  // namespace er
