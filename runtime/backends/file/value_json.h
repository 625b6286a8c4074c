#pragma once
// Value <-> JSON, and the text of a whole store document. The file store and the browser's localStorage
// host both use it, so a save has the same bytes on every host.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "runtime/backends/store_entries.h"
#include "runtime/value.h"

namespace er {

using Json = nlohmann::ordered_json;

// Lists nested deeper than this are refused on reading; the game nests two levels at most, and a
// hostile file must not exhaust the stack.
constexpr int kMaxListDepth = 64;

// A save the game writes is a few kilobytes; a document far larger is not one of its saves and is refused
// unread, so a huge file costs neither the time nor the memory of parsing it.
constexpr size_t kMaxDocumentBytes = 1 << 20;

// Whole numbers become JSON integers so a saved file reads naturally. A number JSON cannot hold (NaN,
// infinity) becomes null, which reads back as none.
Json toJson(const Value& v);
// nullopt for what no Value can hold: a JSON object, or lists nested past kMaxListDepth.
std::optional<Value> fromJson(const Json& j);

// One JSON object, one member per line in key order, ending with a newline. Text that is not valid
// UTF-8 is written with replacement characters rather than refused.
std::string documentText(const StoreEntries& entries);
// The entries of a document; nullopt, with a one-line reason in *error, when the text is longer than
// kMaxDocumentBytes, nests deeper than kMaxListDepth, or is not a JSON object whose members are all values.
std::optional<StoreEntries> parseDocument(const std::string& text, std::string* error);

}  // namespace er
