// The mover that waits for item 56, and the clip beside it that pauses it for a short reaction. Until
// item 56 is used the mover loops through frames 2 to the last without a pause; afterwards it comes to
// rest on the next of its waiting frames (the item-56 spot halts and resumes it).
#include "content/closeup_families.h"
#include "shell/controls.h"

namespace er {

namespace {

constexpr int kItem56 = 56;

bool item56Pending(const MyVar& my) { return !isDone(my.HitArr, kItem56); }

struct MoverWait {
  int frame;
  int resumeAt;  // 0: plays on from here
};

// The mover's waiting frames: each stops, then goes on while item 56 is still unused.
inline constexpr MoverWait kMoverWaits[] = {{1, 0}, {161, 0}, {319, 2}};

class Mover : public Behaviour {
 public:
  Mover(Clip& mover, const MyVar& my) {
    for (const MoverWait& wait : kMoverWaits) {
      if (wait.frame > mover.totalFrames()) continue;
      mover.setScript(wait.frame, [&mover, &wait, &my] {
        mover.stop();
        if (!item56Pending(my)) return;
        if (wait.resumeAt)
          mover.gotoAndPlay(wait.resumeAt);
        else
          mover.play();
      });
    }
  }
};

// A click stops the mover where it is and plays this clip from frame 2; its last frame resumes the
// mover. Input stays allowed, so a click during the reaction restarts it.
class PauseAndReact : public Behaviour {
 public:
  PauseAndReact(Clip& clip, const MyVar& my) {
    clip.setScript(1, [&clip, &my] {
      clip.stop();
      Clip& mc = clip.get("mc");
      makeButton(mc);
      mc.on("click", "mc_Fun", [&clip, &my] {
        if (!item56Pending(my)) return;
        if (Clip* mover = clip.parent()) mover->stop();
        clip.gotoAndPlay(2);
      });
    });
    clip.setScript(clip.totalFrames(), [&clip] {
      clip.stop();
      if (Clip* mover = clip.parent()) mover->play();
      clip.gotoAndStop(1);
    });
  }
};

}  // namespace

void registerMover(Stage& stage, Parts p) {
  const MyVar& my = p.ctx.my();
  stage.registerBehaviour("Symbol1copy33_875", [&my](Clip& c) { return std::make_unique<Mover>(c, my); });
  stage.registerBehaviour("Symbol4copy13_876",
                          [&my](Clip& c) { return std::make_unique<PauseAndReact>(c, my); });
}

}  // namespace er
