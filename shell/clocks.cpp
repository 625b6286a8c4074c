// The play clock (score 7 a counted second) and the countdown; both hold while the player cannot play.
#include <string>

#include "shell/ads.h"

namespace er {

namespace {
std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}
}  // namespace

bool Ads::clocksMayCount() const {
  return gametimeStart && !timedeactive && !gametimePause && !my().monVal && !my().Hint_clicked &&
         child("nMc").currentLabel() != "adv";
}

void Ads::gametimer() {
  if (!clocksMayCount()) return;  // a held tick is lost, not deferred
  timerunss += 1;
  min = twoDigits(timerunss / 60);
  sec = twoDigits(timerunss % 60);
  score += 7;
  child("tmt").get("timer_txt").text = min.text() + ":" + sec.text();
}

void Ads::timerFun() {
  if (!clocksMayCount() || gameStatus) return;
  timeCnt -= 1;
  child("txt1").text = std::to_string(static_cast<long long>(timeCnt));
  if (timeCnt <= 0) {
    // Starts over; the field keeps showing 0 until the next tick, a full second later.
    timeCnt = 300;
    startCountdown();
  }
}

void Ads::startCountdown() {
  game_.stage.clearInterval(tInt);
  tInt = game_.stage.setInterval(1000, [this] { timerFun(); });
}

void Ads::initAds() {
  if (!gameStatus) {
    timeCnt = 300;
    gameStatus = false;
    startCountdown();
  } else {
    game_.stage.clearInterval(tInt);
  }
}

}  // namespace er
