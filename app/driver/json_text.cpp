#include "app/driver/json_text.h"

namespace er {

namespace {

// An object short enough reads best on one line too: a clip without children, say.
constexpr size_t kLineWidth = 160;

std::string oneLine(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Holds no object or list with an object inside.
bool flat(const Json& j) {
  if (!j.is_structured()) return true;
  for (const Json& item : j)
    if (item.is_object() || !flat(item)) return false;
  return true;
}

// Lists of numbers and short words (the state record's flags and orders) stay on one line at any length.
bool terse(const Json& j) {
  for (const Json& item : j)
    if (item.is_structured() || (item.is_string() && item.get_ref<const std::string&>().size() > 8))
      return false;
  return true;
}

void write(const Json& j, int indent, std::string& out) {
  bool inline_ = flat(j) && (oneLine(j).size() <= kLineWidth || (j.is_array() && terse(j)));
  if (!j.is_structured() || inline_) {
    out += oneLine(j);
    return;
  }
  const std::string inner(indent + 2, ' ');
  const bool object = j.is_object();
  out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += inner;
    if (object) out += oneLine(Json(it.key())) + ": ";
    write(*it, indent + 2, out);
  }
  out += "\n" + std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string readableJson(const Json& j) {
  std::string out;
  write(j, 0, out);
  return out;
}

}  // namespace er
