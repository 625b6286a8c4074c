#pragma once
// The order of a frame: entering a frame and the frame tick. Everything about that order lives in
// frame_lifecycle.cpp.
namespace er {

class Clip;
class Stage;
struct Placement;

class FrameLifecycle {
 public:
  // Enters frame b of the clip (steps 1-4 of frame entry). A goto to the current frame does nothing.
  static void enter(Clip& clip, int b);
  // Runs the pending frame-1 scripts of a freshly created clip and its subtree, holder before child.
  static void runNew(Clip& clip);
  // Sets a fresh child's display properties from its placement as they stand on the holder's `frame`.
  static void place(Clip& child, const Placement& p, int frame);
  // One frame tick: tween steps, then every playing clip on stage advances one frame, then the stage's
  // frame-end observer runs.
  static void tick(Stage& stage);

 private:
  // runNew for a clip its caller already holds alive.
  static void runNewHeld(Clip& clip);
  // Step 2 of the tick.
  static void advancePlaying(Stage& stage);
  // Whether entering frame b runs no game code: the frame has no script and no child comes or goes.
  static bool entryIsQuiet(const Clip& clip, int b);
};

}  // namespace er
