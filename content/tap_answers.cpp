/*
 * Climbs from the tapped clip towards the root; the first clip named by a table row, or lying
 * directly on a zoom board, settles the answer.
 */
#include "content/tap_answers.h"

#include "content/tap_answer_table.h"
#include "content/zoom_board.h"

namespace er {

void answerUnclaimedTap(Shakes& shakes, Clip& target) {
  for (Clip* c = &target; c && c->parent(); c = c->parent()) {
    for (const TapAnswerRow& row : kTapAnswers) {
      if (c->className() != row.cls) continue;
      // Past frame 1 the search ends here, so no holder further up wobbles instead.
      if (row.firstFrameOnly && c->currentFrame() != 1) return;
      return shakes.shake(*c, *row.wobble);
    }
    const ZoomBoard* board = c->parent()->as<ZoomBoard>();
    if (!board) continue;
    int k = board->viewNumber(*c);
    // viewNumber gives 0 for a board child that is no view, which then stays still.
    if (k && c->currentFrame() == 1 && !board->member(k)) shakes.shake(*c, *kClosedViewWobble);
    return;
  }
}

}  // namespace er
