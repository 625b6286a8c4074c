#include "shell/checkpoints.h"

#include "shell/context.h"
#include "state/save_game.h"

namespace er {

bool Checkpoints::frameEnd() {
  Context& a = ctx_;
  // Before the first scene entry of a run nothing is saved (the background save does nothing either),
  // and play and play again have just emptied the store.
  if (!a.fields().once || sameProgress(a.my(), written_)) return false;
  if (a.game().stage.now() - lastWriteAt_ < kMinimumGapMs) return true;
  write();
  return false;
}

void Checkpoints::write() {
  Context& a = ctx_;
  // A refused flush leaves the previous save whole; the store reports it and the game goes on.
  er::saveFun(a.my(), a.fields(), a.my().so(), /*leavingFront=*/true);
  saved();
}

void Checkpoints::saved() {
  written_ = ctx_.my();
  lastWriteAt_ = ctx_.game().stage.now();
}

}  // namespace er
