#include "app/recorder/recorder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/diagnostic.h"

namespace er {

namespace {

// Where a release lands that the game must not see as a click: in the window it met the host's layer,
// which the replay does not have, so it is aimed where nothing lies.
constexpr double kNowhere = -100000;

}  // namespace

// The fewest digits that read back to the same double (the browser's C++ library has no to_chars for
// floating point).
std::string exactNumber(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[40];
  if (v == std::trunc(v) && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

Recorder::Recorder(Sink sink, std::string what) : sink_(std::move(sink)), what_(std::move(what)) {}

int64_t Recorder::landing() const {
  if (!stage_) return 0;
  int64_t t = stage_->now();
  // The frame ticks due at or before t: tick k falls at k * 1000 / fps.
  int64_t due = ((t + 1) * stage_->fps() - 1) / 1000;
  return stage_->frameTicks() < due && t > 0 ? t - 1 : t;
}

void Recorder::write(const std::string& line) {
  if (over_) return;
  text_ += line;
  text_ += '\n';
  if (!sink_) return;
  if (!sink_(line + "\n")) {
    printDiagnostic("elevenrooms: the recording stopped: " + what_ + " could not be written");
    sink_ = nullptr;
  }
}

void Recorder::timed(int64_t at, const std::string& line) {
  if (at > writtenAt_) {
    write("wait " + std::to_string(at - writtenAt_));
    writtenAt_ = at;
  }
  write(line);
}

void Recorder::writeHeldDown() {
  if (!down_) return;
  Held d = *down_;
  down_.reset();
  timed(d.at, "pointer down " + exactNumber(d.x) + " " + exactNumber(d.y));
}

void Recorder::writeHeldMove() {
  if (!move_) return;
  Held m = *move_;
  move_.reset();
  timed(m.at, "pointer move " + exactNumber(m.x) + " " + exactNumber(m.y));
}

void Recorder::flushPending() {
  writeHeldDown();
  writeHeldMove();
}

void Recorder::catchUp() {
  flushPending();
  if (std::string w = waitUntilNow(); !w.empty()) {
    write(w);
    writtenAt_ = now();
  }
}

std::string Recorder::waitUntilNow() const {
  return now() > writtenAt_ ? "wait " + std::to_string(now() - writtenAt_) : "";
}

void Recorder::command(const std::string& line) {
  flushPending();
  timed(landing(), line);
}

void Recorder::note(const std::string& line) { write(line); }

bool Recorder::onHostLayer(double x, double y) const {
  if (!stage_ || !stage_->hasOverlay()) return false;
  const Clip* overlay = &const_cast<Stage*>(stage_)->overlay();
  for (const Clip* c = stage_->hitTest(x, y); c; c = c->parent())
    if (c == overlay) return true;
  return false;
}

bool Recorder::hostScreenShown() const {
  if (!stage_ || !stage_->hasOverlay()) return false;
  for (const ClipPtr& c : const_cast<Stage*>(stage_)->overlay().children())
    if (c->visible && (c->mouseEnabled || c->mouseChildren)) return true;
  return false;
}

void Recorder::pointer(Pointer phase, double x, double y) {
  switch (phase) {
    case Pointer::Down:
      flushPending();
      // A press on the host's own screens (a card, a prompt) reaches the game only as the service's
      // event, which is written when it comes.
      pressedOnHost_ = onHostLayer(x, y);
      pressed_ = !pressedOnHost_;
      if (pressed_) down_ = Held{x, y, now(), stage_ ? stage_->frameTicks() : 0};
      return;
    case Pointer::Move:
      if (!pressed_) return;
      if (move_ && stage_ && move_->ticks != stage_->frameTicks()) writeHeldMove();
      writeHeldDown();
      move_ = Held{x, y, now(), stage_ ? stage_->frameTicks() : 0};
      return;
    case Pointer::Up: {
      bool wasPressed = pressed_, onHost = pressedOnHost_;
      pressed_ = pressedOnHost_ = false;
      if (onHost) return;
      writeHeldMove();
      if (down_ && down_->at == now() && down_->x == x && down_->y == y) {
        down_.reset();
        timed(now(), "tap-at " + exactNumber(x) + " " + exactNumber(y));
        return;
      }
      writeHeldDown();
      if (wasPressed && onHostLayer(x, y)) {
        timed(now(), "pointer up " + exactNumber(kNowhere) + " " + exactNumber(kNowhere) +
                         "  # released on the house's screen");
        return;
      }
      timed(now(), "pointer up " + exactNumber(x) + " " + exactNumber(y));
      return;
    }
  }
}

void Recorder::resized(int width, int height) {
  flushPending();
  write("# window " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace er
