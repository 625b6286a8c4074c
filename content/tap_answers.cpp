#include "content/tap_answers.h"

#include "content/tap_answer_table.h"
#include "content/zoom_board.h"
#include "shell/ads.h"

namespace er {

namespace {

bool isMember(const List& list, int k) {
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i].number() == k) return true;
  return false;
}

// The number k of a board's view m<k>, or 0.
int viewNumber(const Clip& view, const ZoomBoard& board) {
  const std::string& name = view.name();
  if (name.size() < 2 || name[0] != 'm') return 0;
  int k = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    k = k * 10 + (name[i] - '0');
  }
  return k <= board.row().views ? k : 0;
}

}  // namespace

void answerUnclaimedTap(Clip& target) {
  for (Clip* c = &target; c && c->parent(); c = c->parent()) {
    for (const TapAnswerRow& row : kTapAnswers) {
      if (c->className() != row.cls) continue;
      if (row.firstFrameOnly && c->currentFrame() != 1) return;
      return adsOf(*c).shakes().shake(*c, *row.wobble);
    }
    const ZoomBoard* board = c->parent()->as<ZoomBoard>();
    if (!board) continue;
    int k = viewNumber(*c, *board);
    if (k && c->currentFrame() == 1 && !isMember(board->list(), k))
      adsOf(*c).shakes().shake(*c, *kClosedViewWobble);
    return;
  }
}

}  // namespace er
