#pragma once
// Access to a record's fields by their game names, for the headless driver and the save. A record
// describes itself with one const table of rows {name, member}; these templates do the rest.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/value.h"

namespace er {

// Whole-number fields are 32-bit: a fraction is cut toward zero and the rest wraps modulo 2^32, as the
// game's integer type does; NaN and the infinities become 0.
inline int32_t toInt32(double n) {
  if (!std::isfinite(n)) return 0;
  double cut = std::fmod(std::trunc(n), 4294967296.0);
  if (cut < 0) cut += 4294967296.0;
  return static_cast<int32_t>(static_cast<uint32_t>(cut));
}

// A timer handle, 0 meaning none. Wrapped so the table can tell it from a whole number of the same type.
template <class Record>
struct HandleMember {
  int Record::*member;
};

template <class Record>
struct FieldRow {
  std::string_view name;
  std::variant<int32_t Record::*, bool Record::*, double Record::*, std::string Record::*, List Record::*,
               Value Record::*, HandleMember<Record>>
      member;
};

namespace field_table_detail {

template <class Record>
const FieldRow<Record>* find(std::span<const FieldRow<Record>> rows, std::string_view name) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const FieldRow<Record>& r) { return r.name == name; });
  return it == rows.end() ? nullptr : &*it;
}

template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace field_table_detail

// The field's value; nullopt for a name the record does not have.
template <class Record>
std::optional<Value> readField(std::span<const FieldRow<Record>> rows, const Record& r,
                               std::string_view name) {
  const FieldRow<Record>* row = field_table_detail::find(rows, name);
  if (!row) return std::nullopt;
  return std::visit(field_table_detail::Overload{
                        [&](int32_t Record::*m) { return Value(static_cast<int>(r.*m)); },
                        [&](bool Record::*m) { return Value(r.*m); },
                        [&](double Record::*m) { return Value(r.*m); },
                        [&](std::string Record::*m) { return Value(r.*m); },
                        [&](List Record::*m) { return Value(r.*m); },
                        [&](Value Record::*m) { return r.*m; },
                        [&](HandleMember<Record> h) { return r.*h.member ? Value(r.*h.member) : Value(); },
                    },
                    row->member);
}

// Stores v into the field. False, and the field unchanged, for an unknown name or a value of another
// kind than the field holds (a handle takes a number or none; a general value takes anything).
template <class Record>
bool writeField(std::span<const FieldRow<Record>> rows, Record& r, std::string_view name, const Value& v) {
  const FieldRow<Record>* row = field_table_detail::find(rows, name);
  if (!row) return false;
  return std::visit(field_table_detail::Overload{
                        [&](int32_t Record::*m) {
                          if (!v.isNumber()) return false;
                          r.*m = toInt32(v.number());
                          return true;
                        },
                        [&](bool Record::*m) {
                          if (!v.isBool()) return false;
                          r.*m = v.boolean();
                          return true;
                        },
                        [&](double Record::*m) {
                          if (!v.isNumber()) return false;
                          r.*m = v.number();
                          return true;
                        },
                        [&](std::string Record::*m) {
                          if (!v.isText()) return false;
                          r.*m = v.text();
                          return true;
                        },
                        [&](List Record::*m) {
                          if (!v.isList()) return false;
                          r.*m = v.list();
                          return true;
                        },
                        [&](Value Record::*m) {
                          r.*m = v;
                          return true;
                        },
                        [&](HandleMember<Record> h) {
                          if (!v.isNone() && !v.isNumber()) return false;
                          r.*h.member = v.isNone() ? 0 : toInt32(v.number());
                          return true;
                        },
                    },
                    row->member);
}

template <class Record>
std::vector<std::string_view> fieldNames(std::span<const FieldRow<Record>> rows) {
  std::vector<std::string_view> names;
  for (const FieldRow<Record>& row : rows) names.push_back(row.name);
  return names;
}

}  // namespace er
