#include "runtime/backends/file/value_json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace er {

namespace {

// Every integer up to 2^53 is exact in a double, so it survives the trip through int64 unchanged.
constexpr double kExactIntegerLimit = 9007199254740992.0;

// Text that is not valid UTF-8 gets replacement characters; with the library's default handler,
// dump() would throw and the save would fail.
std::string dumpCompact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// depth is the number of lists around j. If the limit were 2, [[1]] would pass and [[[1]]] would
// not, its innermost list being at depth 2. One item that cannot be stored makes the whole value
// fail.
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

// Builds the entries straight from the parser's events, in document order: no tree is built, so a file
// of many keys reads in time linear in its size (an ordered JSON object looks each key up by a scan), and
// lists deeper than kMaxListDepth or a nested object stop the parse where they start.
class DocumentReader {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  bool null() { return value(Value()); }
  bool boolean(bool b) { return value(Value(b)); }
  // Numbers are kept as doubles, so integers beyond 2^53 may be rounded: 9007199254740993 becomes
  // 9007199254740992.
  bool number_integer(number_integer_t n) { return value(Value(double(n))); }
  bool number_unsigned(number_unsigned_t n) { return value(Value(double(n))); }
  bool number_float(number_float_t n, const string_t&) { return value(Value(double(n))); }
  bool string(string_t& s) { return value(Value(std::move(s))); }
  bool binary(binary_t&) { return fail("the document holds binary data"); }
  bool start_object(size_t) {
    // The first object is the document itself; any later one is nested, either directly under a
    // key or inside a list.
    if (state_ != State::kBefore) return fail("the member \"" + key_ + "\" holds no storable value");
    state_ = State::kMembers;
    return true;
  }
  bool key(string_t& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() {
    state_ = State::kDone;
    return true;
  }
  bool start_array(size_t) {
    if (state_ == State::kBefore) return fail("the document is a JSON array, not an object");
    // lists_ holds the lists still open, so this is the same limit that fromJsonAt() applies.
    if (lists_.size() >= size_t(kMaxListDepth)) return fail("the document nests too deep");
    lists_.emplace_back();
    return true;
  }
  bool end_array() {
    // The list leaves the stack before value() runs, so that it lands in its parent. In {"a": [1,
    // [2]]} the inner list joins the outer one, and the outer one, with the stack then empty, is
    // stored under "a".
    List done = std::move(lists_.back());
    lists_.pop_back();
    return value(Value(std::move(done)));
  }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
    return fail(std::string("not valid JSON: ") + e.what());
  }

  StoreEntries entries;
  std::string error;

 private:
  enum class State { kBefore, kMembers, kDone };

  bool value(Value v) {
    if (state_ == State::kBefore) return fail("the document is a JSON " + kindOf(v) + ", not an object");
    if (!lists_.empty())
      lists_.back().push_back(std::move(v));
    else
      entries.set(key_, std::move(v));
    return true;
  }
  bool fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  // Lists need no case here, since start_array() has already refused one at the top of the
  // document.
  static std::string kindOf(const Value& v) {
    return v.isNone() ? "null" : v.isBool() ? "boolean" : v.isText() ? "string" : "number";
  }

  State state_ = State::kBefore;
  std::string key_;
  std::vector<List> lists_;
};

}  // namespace

Json toJson(const Value& v) {
  if (v.isBool()) return v.boolean();
  if (v.isText()) return v.text();
  if (v.isNumber()) {
    double n = v.number();
    // JSON has no NaN or infinity; they are written as null and read back as an empty Value.
    if (!std::isfinite(n)) return nullptr;
    // Whole numbers go out as integers, so 3.0 is written as 3. The range check comes before the
    // cast because converting a double too large for int64 is undefined.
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
    // The key passes through the JSON writer as well, so quotes and control characters in it are
    // escaped. Key a with the list 1, 2 gives the line "a": [1,2], indented by two spaces.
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
  if (text.empty()) return fail("the file is empty");
  DocumentReader reader;
  // Through a view, as every JSON text of the game is read: one parser in the program, not one per
  // kind of string.
  if (!Json::sax_parse(std::string_view(text), &reader))
    return fail(reader.error.empty() ? "not valid JSON" : reader.error);
  return std::move(reader.entries);
}

}  // namespace er
