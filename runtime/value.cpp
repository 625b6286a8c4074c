/*
 * Supplies the accessors that return references and the printed form of a value, nesting through
 * lists.
 */
#include "runtime/value.h"

#include <cmath>
#include <cstdio>

namespace er {

const std::string& Value::text() const {
  // Returned by reference, so the fallback must outlive the call.
  static const std::string empty;
  return isText() ? std::get<3>(v_) : empty;
}

const List& Value::list() const {
  static const List empty;
  return isList() ? std::get<4>(v_) : empty;
}

List& Value::list() {
  if (!isList()) v_ = List{};
  return std::get<4>(v_);
}

std::string Value::toString() const {
  switch (v_.index()) {
    case 0:
      return "none";
    case 1: {
      double n = number();
      char buf[32];
      // Whole numbers print in full: 1000000 stays 1000000, where %g would give 1e+06.
      if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", n);
      else
        std::snprintf(buf, sizeof buf, "%g", n);
      return buf;
    }
    case 2:
      return boolean() ? "true" : "false";
    case 3:
      return "\"" + text() + "\"";
    default: {
      std::string s = "[";
      for (size_t i = 0; i < list().size(); ++i) s += (i ? "," : "") + list()[i].toString();
      return s + "]";
    }
  }
}

}  // namespace er
