#pragma once
// Which part of the stage a frame must draw again: each drawn clip's own pictures are remembered with
// everything that decides their pixels (class, frame, text, glow, place and scale on the stage, the
// alphas and masks above them, their place in the drawing order); a clip whose record changed damages
// where it was and where it is now, one that left damages where it was. Changes far apart stay apart, so
// that a frame redraws each of them rather than everything between.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/stage.h"

namespace er {

// The parts of the stage a frame draws again: a few rectangles in stage coordinates, on whole units and
// within the stage; they may overlap.
struct Damage {
  std::vector<Rect> rects;
  bool empty() const { return rects.empty(); }
  // The one rectangle that holds them all (empty when they are none).
  Rect bounds() const;
};

class DamageTracker {
 public:
  // Where the pixels can differ from the picture of the previous call: the whole stage as one rectangle
  // on the first call and after forget(); none when nothing changed.
  Damage changed(const Stage& stage);
  // The next call reports the whole stage (the surface was lost or resized).
  void forget() { records_.clear(), known_ = false; }

  // What one drawn clip's own pictures were when last met (the walk's bookkeeping).
  struct Record {
    uint64_t state = 0;
    Rect ink;
    uint64_t seen = 0;  // the call that last met the clip
  };

 private:
  std::unordered_map<const Clip*, Record> records_;
  uint64_t call_ = 0;
  bool known_ = false;
};

}  // namespace er
