#include "shell/checkpoints.h"

#include "shell/context.h"
#include "state/save_game.h"

namespace er {

bool Checkpoints::frameEnd() {
  Context& a = ctx_;
  // Before the first scene entry of a run nothing is saved (the background save does nothing either),
  // and play and play again have just emptied the store.
  if (!a.fields().once) return false;
  const uint64_t entries = a.game().stage.gameEntries();
  if (!compared_ || entries != comparedAt_ || compareEveryFrame) {
    unwritten_ = !sameProgress(a.my(), written_);
    comparedAt_ = entries;
    compared_ = true;
  }
  if (!unwritten_) return false;
  if (a.game().stage.now() - lastWriteAt_ < kMinimumGapMs) return true;
  write();
  return false;
}

void Checkpoints::write() {
  Context& a = ctx_;
  // A refused flush leaves the previous save whole; the store reports it and the game goes on.
  er::saveFun(a.my(), a.fields(), a.my().so(), /*leavingFront=*/true);
  saved();
  if (onWrite) onWrite(lastWriteAt_);
}

void Checkpoints::saved() {
  written_ = ctx_.my();
  lastWriteAt_ = ctx_.game().stage.now();
  // The caller's game code may change the record again before it returns: the next frame end compares.
  compared_ = false;
}

}  // namespace er
