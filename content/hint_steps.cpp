// Hints that follow the player: the next step of a hint's place, read from the record.
#include <algorithm>

#include "content/hint_steps_table.h"
#include "content/hints.h"

namespace er {

namespace {

bool flagDone(const MyVar& my, const HintFlag& f) {
  switch (f.kind) {
    case HintFlag::kTaken:
      return isDone(my.ObjArr, f.index);
    case HintFlag::kUsed:
      return isDone(my.HitArr, f.index);
    case HintFlag::kOpened:
      return isDone(my.openArr, f.index);
    case HintFlag::kSolved:
      return at(my.PuzzleArr, f.index) == Value("Done");
    case HintFlag::kWhiteSet:
      return isDone(my.WhiteArr, f.index);
    case HintFlag::kBlackSet:
      return isDone(my.BlackArr, f.index);
  }
  return false;
}

bool stepDone(const MyVar& my, std::initializer_list<HintFlag> step) {
  return std::all_of(step.begin(), step.end(), [&my](const HintFlag& f) { return flagDone(my, f); });
}

const HintPlace* placeOf(int message) {
  for (const HintPlace& p : hintPlaces())
    if (p.message == message) return &p;
  return nullptr;
}

// The text of the first step of `place` not yet done; null once all are.
const std::string* nextStep(const MyVar& my, const HintPlace& place) {
  const std::vector<std::string>& texts = messageSteps(place.message);
  for (size_t i = 0; i < place.steps.size() && i < texts.size(); ++i)
    if (!stepDone(my, place.steps.begin()[i])) return &texts[i];
  return nullptr;
}

}  // namespace

std::string currentMessageText(const MyVar& my, int frame) {
  const HintPlace* place = placeOf(frame);
  if (!place) return messageText(frame);
  if (const std::string* text = nextStep(my, *place)) return *text;
  for (int other : place->sharedWith)
    if (const HintPlace* p = placeOf(other))
      if (const std::string* text = nextStep(my, *p)) return *text;
  return nothingMoreText();
}

}  // namespace er
