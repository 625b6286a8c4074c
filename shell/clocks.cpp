// The play clock (score 7 a counted second) and the countdown; both hold while the player cannot play.
#include "shell/clocks.h"

#include <cstdint>
#include <limits>
#include <string>

#include "shell/ads.h"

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
  const Ads& a = ads_;
  return a.gametimeStart && !a.timedeactive && !a.gametimePause && !a.my().monVal && !a.my().Hint_clicked &&
         a.child("nMc").currentLabel() != "adv";
}

void Clocks::gametimer() {
  if (!clocksMayCount()) return;  // a held tick is lost, not deferred
  Ads& a = ads_;
  countOn(a.timerunss, 1);
  a.min = twoDigits(a.timerunss / 60);
  a.sec = twoDigits(a.timerunss % 60);
  countOn(a.score, 7);
  a.child("tmt").get("timer_txt").text = a.min.text() + ":" + a.sec.text();
}

void Clocks::timerFun() {
  Ads& a = ads_;
  if (!clocksMayCount() || a.gameStatus) return;
  a.timeCnt -= 1;
  a.child("txt1").text = std::to_string(static_cast<long long>(a.timeCnt));
  if (a.timeCnt <= 0) {
    // Starts over; the field keeps showing 0 until the next tick, a full second later.
    a.timeCnt = 300;
    startCountdown();
  }
}

void Clocks::startCountdown() {
  Stage& stage = ads_.game().stage;
  stage.clearInterval(ads_.tInt);
  ads_.tInt = stage.setInterval(1000, [this] { timerFun(); });
}

void Clocks::initAds() {
  Ads& a = ads_;
  if (!a.gameStatus) {
    a.timeCnt = 300;
    a.gameStatus = false;
    startCountdown();
  } else {
    a.game().stage.clearInterval(a.tInt);
  }
}

}  // namespace er
