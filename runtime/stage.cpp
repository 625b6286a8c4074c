#include "runtime/stage.h"

#include "runtime/block_pool.h"
#include "runtime/diagnostic.h"
#include "runtime/frame_lifecycle.h"

namespace er {

Stage::Stage(const SymbolLibrary& library) : library_(library) {
  empty_.name = "(missing)";
  overlaySymbol_.name = "(overlay)";
}

Clip& Stage::overlay() {
  if (!overlay_) {
    overlay_ = std::make_shared<Clip>(*this, overlaySymbol_, "overlay");
    treeChanged();
  }
  return *overlay_;
}

Stage::~Stage() = default;

void Stage::registerBehaviour(const std::string& cls, BehaviourFactory factory) {
  // Two families claiming one class would leave one of them silently dead.
  if (behaviours_.count(cls)) error("class " + cls + " has two behaviours; the later one is used");
  behaviours_[cls] = std::move(factory);
  behaviourBySymbol_.clear();
}

const BehaviourFactory* Stage::behaviourOf(const Symbol& symbol) {
  auto byName = [this](const std::string& cls) -> const BehaviourFactory* {
    auto it = behaviours_.find(cls);
    return it == behaviours_.end() ? nullptr : &it->second;
  };
  if (symbol.index >= library_.all().size()) return byName(symbol.name);  // the stage's own symbols
  if (behaviourBySymbol_.empty()) behaviourBySymbol_.resize(library_.all().size());
  KnownBehaviour& known = behaviourBySymbol_[symbol.index];
  if (!known.asked) known = {true, byName(symbol.name)};
  return known.factory;
}

std::vector<std::string> Stage::behaviourClasses() const {
  std::vector<std::string> names;
  for (auto& [cls, factory] : behaviours_) names.push_back(cls);
  return names;
}

ClipPtr Stage::build(const Symbol& symbol, const std::string& name) {
  return withSubtree(std::allocate_shared<Clip>(PoolAllocator<Clip>(), *this, symbol, name));
}

ClipPtr Stage::build(const Placement& placement) {
  return withSubtree(std::allocate_shared<Clip>(PoolAllocator<Clip>(), *this, placement));
}

ClipPtr Stage::withSubtree(ClipPtr c) {
  const Symbol& symbol = *c->symbol_;
  c->pendingFirst_ = true;
  c->children_.reserve(symbol.placements.size());
  for (size_t i = 0; i < symbol.placements.size(); ++i) {
    const Placement& p = symbol.placements[i];
    if (!p.spans(1)) continue;
    if (!p.symbol) continue;
    ClipPtr k = build(p);
    k->placement_ = int(i);
    FrameLifecycle::place(*k, p, 1);
    k->parent_ = c.get();
    c->children_.push_back(std::move(k));
  }
  // Children exist before the behaviour, so its constructor may look them up.
  if (const BehaviourFactory* factory = behaviourOf(symbol)) {
    gameEntered();
    c->behaviour_ = (*factory)(*c);
  }
  return c;
}

ClipPtr Stage::create(const std::string& cls, const std::string& name) {
  const Symbol* s = library_.find(cls);
  if (!s) {
    error("unknown class " + cls + " for a new clip " + name);
    return nullptr;
  }
  return build(*s, name);
}

bool Stage::start(const std::string& cls) {
  const Symbol* s = library_.find(cls);
  if (!s) {
    error("unknown root class " + cls);
    return false;
  }
  root_ = build(*s, "root");
  treeChanged();
  gameEntered();
  FrameLifecycle::runNew(*root_);
  return true;
}

namespace {

void collectMultiFrame(Clip* c, std::vector<Clip*>& out) {
  if (c->totalFrames() > 1) out.push_back(c);
  for (const ClipPtr& k : c->children()) collectMultiFrame(k.get(), out);
}

}  // namespace

const std::vector<Clip*>& Stage::multiFrameClips() const {
  if (multiFrameVersion_ != treeVersion_) {
    multiFrame_.clear();
    if (root_) collectMultiFrame(root_.get(), multiFrame_);
    if (overlay_) collectMultiFrame(overlay_.get(), multiFrame_);
    multiFrameVersion_ = treeVersion_;
  }
  return multiFrame_;
}

bool Stage::anythingPlaying() const {
  // The overlay ticks like the root's tree, so its playing clips count too.
  for (const Clip* c : multiFrameClips())
    if (c->isPlaying()) return true;
  return false;
}

int64_t Stage::msUntilDue() const {
  int64_t due = ticksIdle() ? -1 : (ticks_ + 1) * 1000 / library_.fps();
  int64_t timer = clock_.nextDue();
  if (timer >= 0 && (due < 0 || timer < due)) due = timer;
  return due < 0 ? -1 : std::max<int64_t>(0, due - clock_.now());
}

void Stage::advance(int64_t ms) {
  const int64_t target = clock_.now() + std::max<int64_t>(ms, 0);
  for (;;) {
    // Frame tick k falls at k * 1000 / fps ms, so the rate holds without drift.
    int64_t nextTick = (ticks_ + 1) * 1000 / library_.fps();
    int64_t nextTimer = clock_.nextDue();
    // At equal times timers go before the frame tick.
    if (nextTimer >= 0 && nextTimer <= target && nextTimer <= nextTick) {
      gameEntered();
      clock_.runDueAt(nextTimer);
    } else if (nextTick <= target) {
      // A tick with nothing playing and no tween running changes nothing but the tick count, so a
      // stretch of them is crossed in one step: to the last tick before the next timer or the target.
      if (ticksIdle()) {
        int64_t until = nextTimer >= 0 && nextTimer <= target ? nextTimer - 1 : target;
        // The last tick k at or before `until`: k * 1000 / fps <= until.
        int64_t lastTick = ((until + 1) * library_.fps() - 1) / 1000;
        if (lastTick > ticks_ + 1) ticks_ = lastTick - 1;
        nextTick = (ticks_ + 1) * 1000 / library_.fps();
      }
      clock_.setNow(nextTick);
      ++ticks_;
      FrameLifecycle::tick(*this);
    } else {
      break;
    }
  }
  clock_.setNow(target);
}

void Stage::error(const std::string& message) {
  errors_.push_back(message);
  if (errorSink)
    errorSink(message);
  else
    printDiagnostic("content error: " + message);
}

}  // namespace er
