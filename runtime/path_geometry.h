#pragma once
// Paths as polygons: curves cut into short lines, for hit tests and bounds (drawing uses the curves). The
// polygons are made as they are walked, never kept: the library holds only the verbs and points.
#include "runtime/symbol.h"

namespace er {

// The bounds of the flattened outline (empty when there is none). The path must be valid.
Rect flatBounds(const PathData& path);

// Whether (x, y) lies inside the flattened outline, every subpath closed, by the fill rule.
bool insidePath(const PathData& path, FillRule rule, double x, double y);

}  // namespace er
