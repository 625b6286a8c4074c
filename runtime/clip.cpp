#include "runtime/clip.h"

#include <algorithm>

#include "runtime/frame_lifecycle.h"
#include "runtime/name_hash.h"
#include "runtime/stage.h"

namespace er {

Clip::Clip(Stage& stage, const Symbol& symbol, std::string name)
    : stage_(stage),
      symbol_(&symbol),
      ownName_(std::move(name)),
      name_(&ownName_),
      nameHash_(clipNameHash(ownName_)) {
  NameNumber n = clipNameNumber(ownName_);
  numberAt_ = n.at, number_ = n.value;
}

Clip::Clip(Stage& stage, const Placement& placement)
    : stage_(stage),
      symbol_(placement.symbol),
      name_(&placement.name),
      nameHash_(placement.nameHash),
      numberAt_(placement.numberAt),
      number_(placement.number) {}

Clip::~Clip() {
  for (auto& c : children_) c->parent_ = nullptr;
}

bool Clip::onStage() const {
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return c == stage_.root_.get() || c == stage_.overlay_.get();
}

Clip* Clip::child(std::string_view name) const {
  // Hashes first: a holder has many children with short names of one length ("d1" .. "d9"), and game
  // code looks them up by name on every scene entry.
  size_t hash = clipNameHash(name);
  for (auto& c : children_)
    if (c->nameHash_ == hash && *c->name_ == name) return c.get();
  return nullptr;
}

std::vector<Clip*> Clip::numberedChildren(std::string_view prefix, int last) const {
  // Numbers run about as high as the children are many; `last` alone may be any size.
  std::vector<Clip*> found(std::min(size_t(std::max(0, last)), children_.size()) + 1, nullptr);
  // A prefix ending in a digit has no trailing-number split of its own: such names are read one by one.
  const bool split = prefix.empty() || prefix.back() < '0' || prefix.back() > '9';
  for (const ClipPtr& c : children_) {
    int n;
    const std::string& name = *c->name_;
    if (split) {
      // Each child's name was split when it was made: most are ruled out without reading the name.
      if (c->numberAt_ != prefix.size() || c->number_ < 1 || c->number_ > last) continue;
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      n = c->number_;
    } else {
      if (name.size() <= prefix.size() || !name.starts_with(prefix)) continue;
      NameNumber digits = clipNameNumber(std::string_view(name).substr(prefix.size()));
      if (digits.at != 0 || digits.value < 1 || digits.value > last) continue;
      n = digits.value;
    }
    if (found.size() <= size_t(n)) found.resize(size_t(n) + 1, nullptr);
    if (!found[size_t(n)]) found[size_t(n)] = c.get();
  }
  return found;
}

Clip& Clip::get(std::string_view name) {
  if (Clip* c = child(name)) return *c;
  stage_.error(symbol_->name + " (" + *name_ + ") has no child \"" + std::string(name) + "\" on frame " +
               std::to_string(frame_));
  ClipPtr standIn = std::make_shared<Clip>(stage_, stage_.empty_, std::string(name));
  standIn->playing_ = false;
  stage_.standIns_.push_back(standIn);
  return *standIn;
}

int Clip::depthOf(const Clip& c) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &c) return int(i);
  return -1;
}

void Clip::setDepth(Clip& c, int depth) {
  int at = depthOf(c);
  if (at < 0) return;
  ClipPtr keep = children_[size_t(at)];
  children_.erase(children_.begin() + at);
  depth = std::clamp(depth, 0, int(children_.size()));
  children_.insert(children_.begin() + depth, keep);
  stage_.treeChanged();
}

void Clip::addChild(ClipPtr c) {
  if (!c) return;
  c->removeFromParent();
  c->parent_ = this;
  c->placement_ = -1;
  children_.push_back(c);
  stage_.treeChanged();
  // Off stage the new clip's frame-1 scripts wait until its holder joins the stage.
  if (onStage()) FrameLifecycle::runNew(*c);
}

void Clip::removeChild(Clip& c) {
  int at = depthOf(c);
  if (at < 0) return;
  ClipPtr keep = children_[size_t(at)];  // alive until the end of this call at least
  children_.erase(children_.begin() + at);
  keep->parent_ = nullptr;
  stage_.treeChanged();
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

std::optional<int> Clip::resolve(const std::string& label) const {
  auto f = symbol_->frameOf(label);
  if (!f) stage_.error(symbol_->name + " (" + *name_ + ") has no label \"" + label + "\"");
  return f;
}

void Clip::goTo(int frame, bool play) {
  if (frame < 1 || frame > symbol_->frames) {
    stage_.error(symbol_->name + " (" + *name_ + ") has no frame " + std::to_string(frame) + " (it has " +
                 std::to_string(symbol_->frames) + ")");
    return;
  }
  playing_ = play;
  FrameLifecycle::enter(*this, frame);
}

void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(const std::string& label) {
  if (auto f = resolve(label)) goTo(*f, false);
}
void Clip::gotoAndPlay(const std::string& label) {
  if (auto f = resolve(label)) goTo(*f, true);
}

void Clip::setScript(int frame, Script script) {
  // A table that names a frame its clip does not have has drifted from the symbol library: say so where
  // the script is set, instead of a script that never runs.
  if (frame < 1 || frame > symbol_->frames) {
    stage().error(className() + " (" + name() + ") has no frame " + std::to_string(frame) + " for a script");
    return;
  }
  if (firstScriptFrame_ == 0 || firstScriptFrame_ == frame) {
    firstScriptFrame_ = frame;
    firstScript_.swap(script);  // the old one, if any, goes with the argument
    return;
  }
  for (auto& [f, s] : moreScripts_)
    if (f == frame) {
      s = std::move(script);
      return;
    }
  // A clip with a second script often has one for most of its frames: room for them all at once.
  if (moreScripts_.empty()) moreScripts_.reserve(size_t(std::max(1, symbol_->frames - 1)));
  moreScripts_.emplace_back(frame, std::move(script));
}

const Script* Clip::scriptOf(int frame) const {
  if (frame == firstScriptFrame_) return &firstScript_;
  for (auto& [f, s] : moreScripts_)
    if (f == frame) return &s;
  return nullptr;
}

void Clip::on(std::string_view event, std::string_view handler, Handler fn) {
  if (wired(event, handler)) return;
  if (listeners_.empty()) listeners_.reserve(2);  // a press and a click, most often
  listeners_.push_back({std::string(event), std::string(handler), std::move(fn), {}});
}

void Clip::on(std::string_view event, std::string_view handler, std::function<void()> fn) {
  if (wired(event, handler)) return;
  if (listeners_.empty()) listeners_.reserve(2);
  listeners_.push_back({std::string(event), std::string(handler), {}, std::move(fn)});
}

void Clip::off(std::string_view event, std::string_view handler) {
  std::erase_if(listeners_, [&](auto& l) { return l.event == event && l.handler == handler; });
}

bool Clip::wired(std::string_view event, std::string_view handler) const {
  // The handler first: handler names differ in length far more often than the few event names do, so
  // most listeners are passed over without reading a name.
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](auto& l) { return l.handler == handler && l.event == event; });
}

bool Clip::hasListeners(const std::string& event) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.event == event; });
}

void Clip::fire(const std::string& event, const PointerEvent& e) {
  ClipPtr keep = shared_from_this();
  stage_.gameEntered();
  std::vector<Listener> now;
  for (auto& l : listeners_)
    if (l.event == event) now.push_back(l);
  for (auto& l : now)
    if (wired(l.event, l.handler)) l.call(e);  // skip a listener removed by an earlier one
}

}  // namespace er
