#pragma once
// Drawing the display tree through a Canvas, and a cheap fingerprint of everything that drawing reads, so
// a host redraws only when the picture can have changed.
#include <cstdint>

#include "runtime/canvas.h"
#include "runtime/stage.h"

namespace er {

// Clears the canvas to black and draws the root's tree in stage coordinates (the caller maps the stage to
// its surface). Invisible clips are skipped with their subtrees, and so are clips that cannot show
// anything (alpha or a scale of 0) and clips and pictures whose ink lies wholly outside the stage. Each clip
// draws its glow beneath, its own pictures for its current frame in order, then its children bottom first.
// On a canvas that keeps layers, the root's leading children that did not change since the last frame are
// kept, and put back on the next frames (here and in drawStageArea) instead of drawn again.
void drawStage(const Stage& stage, Canvas& canvas);

// Draws over the canvas, in stage coordinates, everything that can reach `area` (stage coordinates) and
// nothing else, unclipped: once the caller has cleared the area to black, the pixels inside it are those
// of drawStage; outside it the surface holds leftovers for the caller to discard. (A clip along the area
// would round the pictures' edges there differently from a whole frame.)
void drawStageArea(const Stage& stage, Canvas& canvas, const Rect& area);

// The stage's own rectangle, at the origin.
Rect stageArea(const Stage& stage);

// One clip and its subtree, in the canvas's current coordinates (the clip's own transform applied).
void drawClip(const Clip& clip, Canvas& canvas);

// A hash of what drawStage reads: per drawn clip its class, transform, alpha, frame, text and glow, and
// the visibility of every child. Equal fingerprints mean an equal picture (barring hash collisions).
uint64_t stageFingerprint(const Stage& stage);

// The bounds of what the clip draws, in its own coordinates (empty when it draws nothing).
Rect visibleBounds(const Clip& clip);

}  // namespace er
