#pragma once
// Reading one picture of the symbol library's JSON: a shape, its paints and its frames. Used by the loader.
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/picture_rules.h"
#include "runtime/symbol.h"

namespace er {

Rect parseRect(const nlohmann::ordered_json& j);  // [x, y, w, h]
std::pair<int, int> parseSpan(const nlohmann::ordered_json& j,
                              int frames);  // N or [from, to] within 1..frames

// Throws PictureError (or a JSON error for a value of the wrong type). Its style comes from `shelf` when
// one is given.
Shape parsePicture(const nlohmann::ordered_json& j, int frames, StyleShelf* shelf = nullptr);

}  // namespace er
