// The play clock (score 7 a counted second) and the countdown; both hold while the player cannot play.
#include "shell/clocks.h"

#include <cstdint>
#include <limits>
#include <string>

#include "shell/context.h"

namespace er {

namespace {
// The counters stop at the largest whole number rather than overflow: a continued game may bring any
// number the load admitted.
void countOn(int32_t& counter, int32_t step) {
  counter = counter > std::numeric_limits<int32_t>::max() - step ? std::numeric_limits<int32_t>::max()
                                                                 : counter + step;
}

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}
}  // namespace

bool Clocks::clocksMayCount() const {
  const Context& a = ctx_;
  const RunFields& fields = a.fields();
  return fields.gametimeStart && !fields.timedeactive && !fields.gametimePause && !a.my().monVal &&
         !a.my().Hint_clicked && a.child("nMc").currentLabel() != "adv";
}

void Clocks::gametimer() {
  if (!clocksMayCount()) return;  // a held tick is lost, not deferred
  Context& a = ctx_;
  RunFields& fields = a.fields();
  countOn(fields.timerunss, 1);
  fields.min = twoDigits(fields.timerunss / 60);
  fields.sec = twoDigits(fields.timerunss % 60);
  countOn(fields.score, 7);
  a.child("tmt").get("timer_txt").text = fields.min.text() + ":" + fields.sec.text();
}

void Clocks::timerFun() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  if (!clocksMayCount() || fields.gameStatus) return;
  fields.timeCnt -= 1;
  a.child("txt1").text = std::to_string(static_cast<long long>(fields.timeCnt));
  if (fields.timeCnt <= 0) {
    // Starts over; the field keeps showing 0 until the next tick, a full second later.
    fields.timeCnt = 300;
    startCountdown();
  }
}

void Clocks::startCountdown() {
  Stage& stage = ctx_.game().stage;
  stage.clearInterval(ctx_.fields().tInt);
  ctx_.fields().tInt = stage.setInterval(1000, [this] { timerFun(); });
}

void Clocks::initAds() {
  Context& a = ctx_;
  RunFields& fields = a.fields();
  if (!fields.gameStatus) {
    fields.timeCnt = 300;
    fields.gameStatus = false;
    startCountdown();
  } else {
    a.game().stage.clearInterval(fields.tInt);
  }
}

}  // namespace er
