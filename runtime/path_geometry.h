#pragma once
// Paths as polygons: curves cut into short lines, for hit tests and bounds (drawing uses the curves).
#include "runtime/symbol.h"

namespace er {

// Fills path.flat from its verbs and points (which must already be valid).
void flatten(PathData& path);

// The bounds of the flattened outline (empty when there is none).
Rect flatBounds(const PathData& path);

// Whether (x, y) lies inside the flattened outline, every subpath closed, by the fill rule.
bool insidePath(const PathData& path, FillRule rule, double x, double y);

}  // namespace er
