#pragma once
// A new game standing on its first scene, for the benchmarks.
#include "app/session.h"
#include "runtime/backends/memory/memory_platform.h"

namespace er {

inline void benchTap(Stage& stage, Clip& c) {
  Rect r = stage.stageBounds(c);
  stage.pointerDown(r.x + r.w / 2, r.y + r.h / 2);
  stage.pointerUp(r.x + r.w / 2, r.y + r.h / 2);
}

struct Playing {
  MemoryPlatform platform;
  Session session{platform.platform(), gameLibrary()};
  Playing() {
    Stage& s = session.stage();
    while (s.root().currentLabel() != "playpage") s.advance(100);
    benchTap(s, s.root().get("play_btn"));
    benchTap(s, s.root().get("next_btn"));
  }
};

}  // namespace er
