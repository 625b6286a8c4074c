#include "inventory/inventory.h"

#include <cstdlib>
#include <string>

#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

namespace {

// Where a removed or idle clip waits, out of view of the strip.
constexpr double kParkedX = -500;
// A new icon waits here while its flying copy is on the way.
constexpr double kHeldBackX = -100;
// Slot 0 on the first page, in root coordinates: where the copy of an ordinary take lands.
constexpr double kSlotZeroX = 45, kSlotZeroY = 84;
// The copy of a further counted piece flies, enlarged, to the middle of the scene.
constexpr double kPieceX = 420, kPieceY = 260, kPieceScale = 1.8;
constexpr double kFlightSeconds = 0.4, kBackToFirstPageSeconds = 0.1;

// ". " and what the clues on the open close-up show, or "".
std::string cluesShown(const Clip& closeup) {
  if (closeup.currentFrame() == 1) return "";
  std::string clues = nameWithClues(closeup);
  return clues.empty() ? "" : ". " + clues;
}

}  // namespace

int iconId(const Clip& icon) {
  const std::string& n = icon.name();
  if (n.size() < 3 || n.compare(0, 2, "md") != 0) return 0;
  return std::atoi(n.c_str() + 2);
}

Clip& Inventory::content() const { return ctx_.child("pannals").get("content"); }
Clip& Inventory::icon(int id) const { return content().get("md" + std::to_string(id)); }
Clip& Inventory::slot(size_t k) const { return content().get("nn" + std::to_string(k)); }

bool Inventory::selected(int id) const { return icon(id).currentFrame() == 2; }

void Inventory::slotsOfOrderTo(int frame) const {
  for (size_t k = 0; k < ctx_.my().array.size(); ++k) slot(k).gotoAndStop(frame);
}

void Inventory::iconsToFirstFrame(bool clearGlow) const {
  // Every icon, found in one pass rather than one search by name each; one missing is reported by name.
  const int total = ctx_.my().total;
  std::vector<Clip*> icons = content().numberedChildren("md", total);
  for (int id = 1; id <= total; ++id) {
    Clip& c = size_t(id) < icons.size() && icons[size_t(id)] ? *icons[size_t(id)] : icon(id);
    c.gotoAndStop(1);
    if (clearGlow) c.glow.reset();
  }
}

// Scans from the front; after a removal the scan moves on past the entry that slid into the gap, so of
// two adjacent equal entries only the first goes (the order never holds an id twice).
void Inventory::removeFromOrder(int id) {
  List& order = ctx_.my().array;
  for (size_t k = 0; k < order.size(); ++k)
    if (order[k] == Value(id)) order.erase(order.begin() + long(k));
}

void Inventory::inventrys() {
  // Every scene entry wires every icon: found in one pass, not one search by name each.
  const int total = ctx_.my().total;
  std::vector<Clip*> icons = content().numberedChildren("md", total);
  for (int id = 1; id <= total; ++id) {
    Clip& c = size_t(id) < icons.size() && icons[size_t(id)] ? *icons[size_t(id)] : icon(id);
    makeButton(c);
    c.on("press", "pannalscontentclicks", [this](const PointerEvent& e) {
      if (e.currentTarget) pannalscontentclicks(*e.currentTarget);
    });
  }
}

void Inventory::loopFun() {
  const List& order = ctx_.my().array;
  for (size_t k = 0; k < order.size(); ++k) {
    Clip& c = icon(int(order[k].number()));
    Clip& s = slot(k);
    c.x = s.x;
    c.y = s.y;
  }
}

void Inventory::panMdFun() {
  iconsToFirstFrame(false);
  slotsOfOrderTo(1);
}

void Inventory::subtakeInv(Clip& source, int id) {
  source.visible = false;
  ctx_.DisabledFunc();
  ctx_.playSound("object");
  ctx_.narration().say("Taken: " + itemName(id));
  List& order = ctx_.my().array;
  order.insert(order.begin(), Value(id));
  iconsToFirstFrame(true);
  slotsOfOrderTo(1);
  loopFun();
  Stage& stage = ctx_.game().stage;
  Clip& called = ctx_.child("called");
  auto [px, py] = stage.pointer();
  auto [rx, ry] = stage.toLocal(ctx_.root(), px, py);
  called.x = rx;
  called.y = ry;
  called.gotoAndStop(id);
  icon(id).x = kHeldBackX;
  stage.tween(content(), kBackToFirstPageSeconds, {.y = 0});
  stage.tween(called, kFlightSeconds, {.x = kSlotZeroX, .y = kSlotZeroY}, [this] {
    // The landing of an ordinary take opens the gate before it lays out as well as after.
    ctx_.EnabledFunc();
    land();
  });
}

void Inventory::land() {
  // The copy goes back to its park, the counts are refreshed and the order laid out again.
  Clip& c = ctx_.child("called");
  c.scaleX = c.scaleY = 1;
  c.x = kParkedX;
  BtextFun();
  WtextFun();
  loopFun();
  ctx_.EnabledFunc();
}

void Inventory::subtakeInv1(Clip& source, int id) {
  source.visible = false;
  ctx_.DisabledFunc();
  ctx_.playSound("object");
  ctx_.narration().say("Taken: " + itemName(id));
  iconsToFirstFrame(true);
  slotsOfOrderTo(1);
  Stage& stage = ctx_.game().stage;
  Clip& called = ctx_.child("called");
  auto [px, py] = stage.pointer();
  auto [rx, ry] = stage.toLocal(ctx_.root(), px, py);
  called.x = rx;
  called.y = ry;
  called.scaleX = called.scaleY = kPieceScale;
  called.gotoAndStop(id);
  stage.tween(called, kFlightSeconds, {.x = kPieceX, .y = kPieceY}, [this] { land(); });
}

void Inventory::pannalscontentclicks(Clip& m) {
  ctx_.playSound("Button");
  anothermov_ = m.shared_from_this();
  const int id = iconId(m);
  ctx_.fields().ans = id;
  m.alpha = 1;
  const List& order = ctx_.my().array;
  if (m.currentFrame() == 2) {
    m.gotoAndStop(1);
    for (size_t k = 0; k < order.size(); ++k)
      if (order[k] == Value(id)) slot(k).gotoAndStop(1);
    iconsToFirstFrame(true);
  } else {
    iconsToFirstFrame(true);
    slotsOfOrderTo(1);
    m.gotoAndStop(2);
    for (size_t k = 0; k < order.size(); ++k)
      if (order[k] == Value(id)) slot(k).gotoAndStop(2);
  }
  // Selecting and deselecting alike open the close-up, but only while no overlay shows anything.
  const List& inspectable = ctx_.my().InwArr;
  Clip& panel = ctx_.child("panel");
  const Clip* messages = ctx_.root().child("panel1");
  for (size_t i = 1; i < inspectable.size(); ++i) {
    bool messageClosed = !messages || messages->currentFrame() == 1;
    if (inspectable[i] == Value(id) && panel.currentFrame() == 1 && messageClosed) {
      m.glow.reset();
      panel.gotoAndStop(int(i) + 1);
    }
  }
  // The close-up opened with the selection: a clue on it is said with the item's name.
  if (m.currentFrame() == 2) ctx_.narration().say(itemName(id) + ", selected" + cluesShown(panel));
}

void Inventory::coomonremo() {
  ctx_.playSound("Button");
  ClipPtr spent = anothermov_.lock();
  if (spent) spent->gotoAndStop(1);
  ctx_.child("called").x = kParkedX;
  slotsOfOrderTo(1);
  if (spent) {
    removeFromOrder(iconId(*spent));
    spent->x = kParkedX;
  }
  loopFun();
  iconsToFirstFrame(true);
  slotsOfOrderTo(1);
}

void Inventory::PanelSpliceFun(int id) {
  icon(id).x = kParkedX;
  removeFromOrder(id);
  iconsToFirstFrame(false);
  slotsOfOrderTo(1);
}

void Inventory::refreshCount(int count, int id) {
  Clip& c = icon(id);
  if (count <= 0) {
    c.x = kParkedX;
    List& order = ctx_.my().array;
    for (size_t k = 0; k < order.size(); ++k) {
      if (order[k] != Value(id)) continue;
      order.erase(order.begin() + long(k));
      if (!order.empty()) {
        loopFun();
        slotsOfOrderTo(1);
      }
      break;
    }
  }
  Clip& count_text = c.get("gtxt");
  count_text.visible = true;
  count_text.text = std::to_string(count);
}

void Inventory::BtextFun() { refreshCount(ctx_.my().BlackCount, 22); }
void Inventory::WtextFun() { refreshCount(ctx_.my().WhiteCount, 29); }

void Inventory::makeInert() {
  for (int id = 1; id <= ctx_.my().total; ++id) {
    Clip& c = icon(id);
    c.buttonMode = false;
    c.off("press", "pannalscontentclicks");
  }
}

}  // namespace er
