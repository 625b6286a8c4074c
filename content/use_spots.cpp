// Use spots: a selected item tapped on the spot is spent, the after-picture fades in and the spot plays
// its animation to its used look, which may release an item. Every later creation of the spot reads the
// state record and shows the used look at once.
#include <map>
#include <vector>

#include "content/content_clips.h"
#include "content/hints.h"
#include "content/released_pickup.h"
#include "content/use_spot_table.h"
#include "content/zoom_board.h"
#include "content/zoom_views.h"
#include "inventory/inventory.h"
#include "inventory/parts.h"
#include "inventory/use_step.h"
#include "shell/names.h"
#include "state/record_lists.h"

namespace er {

namespace {

bool allTaken(const MyVar& my, const std::array<int, 3>& group) {
  for (int id : group)
    if (id && !isDone(my.ObjArr, id)) return false;
  return true;
}

class UseSpot : public Behaviour {
 public:
  UseSpot(Clip& spot, const UseSpotRow& row, Parts p) : spot_(spot), row_(row), p_(p) {
    std::map<int, std::vector<Script>> frames;
    frames[1].push_back([this] { row_.opening ? openingOrWait() : waitOrDone(); });
    if (row_.waitFrame != 1) frames[row_.waitFrame].push_back([this] { waitOrDone(); });
    if (row_.openingGateFrame) frames[row_.openingGateFrame].push_back([this] { p_.ctx.EnabledFunc(); });
    if (row_.isView)
      frames[2].push_back([this] {
        spot_.stop();
        wireBackControl(p_.ctx, spot_);
      });
    if (row_.gateClosedAt) frames[row_.gateClosedAt].push_back([this] { p_.ctx.DisabledFunc(); });
    // The last frame stops first; a gate or holder step on the last frame follows.
    frames[row_.lastFrame].push_back([this] { spot_.stop(); });
    if (row_.gateFrame) frames[row_.gateFrame].push_back([this] { p_.ctx.EnabledFunc(); });
    if (row_.funrAt)
      frames[row_.funrAt].push_back([this] {
        if (ZoomBoard* board = boardAbove(spot_, 2)) board->funr();
      });
    if (row_.holderTo3At)
      frames[row_.holderTo3At].push_back([this] {
        if (Clip* holder = spot_.parent()) holder->gotoAndStop(3);
      });
    frames[row_.lastFrame].push_back([this] { offerReleased(); });
    for (auto& entry : frames)
      spot.setScript(entry.first, [steps = entry.second] {
        for (const Script& s : steps) s();
      });
  }

 private:
  // Shown once a game: the opening plays only while its flag is pending. The gate is opened on the
  // other branch as well, so that a spot opened by a caller that closed the gate never leaves it closed.
  void openingOrWait() {
    spot_.stop();
    MyVar& my = p_.ctx.my();
    if (isDone(my.openArr, row_.opening)) {
      spot_.gotoAndStop(row_.waitFrame);
      p_.ctx.EnabledFunc();
      return;
    }
    put(my.openArr, row_.opening, 0);
    spot_.gotoAndPlay(2);
  }

  void waitOrDone() {
    spot_.stop();
    if (isDone(p_.ctx.my().HitArr, row_.item)) return spot_.gotoAndStop(row_.lastFrame);
    Clip& after = spot_.get("d2");
    after.alpha = 0;
    UseStep step{.item = row_.item, .picture = &after, .then = [this](Clip&) { fadeFun2(); }};
    if (row_.needsDone) step.accepts = [this] { return isDone(p_.ctx.my().HitArr, row_.needsDone); };
    if (row_.effect == UseEffect::RemembersView9) step.beforeGate = [this] { remembersView9(); };
    if (row_.effect == UseEffect::AddsFiveViews) step.afterGate = [this] { addsFiveViews(); };
    if (row_.effect == UseEffect::AddsView2) step.afterGate = [this] { addsView2(); };
    std::function<void()> refused;
    if (row_.message) refused = [this] { showMessage(p_.ctx, row_.message); };
    wireUse(p_.ctx, p_.inv, spot_, spot_.get("mc1"), "mc1_fun1", std::move(step), std::move(refused));
  }

  void fadeFun2() {
    switch (row_.finish) {
      case Finish::Play:
        return spot_.gotoAndPlay(row_.playFrom);
      case Finish::OpenThenPlay:
        p_.ctx.EnabledFunc();
        return spot_.gotoAndPlay(row_.playFrom);
      case Finish::OpenAndJump:
        p_.ctx.EnabledFunc();
        return spot_.gotoAndStop(row_.lastFrame);
    }
  }

  void offerReleased() {
    if (!row_.released) return;
    offerPickup(p_, spot_.get("pt2"), row_.released, "pt2_fun_2", [this] {
      if (row_.spliceView && allTaken(p_.ctx.my(), row_.group))
        if (ZoomBoard* board = boardAbove(spot_, row_.levels)) board->arrSpliceFun(row_.spliceView);
    });
  }

  void remembersView9() {
    MyVar& my = p_.ctx.my();
    my.TopCount = 9;
    joinView(my.MArr1, 9);
  }

  void addsFiveViews() {
    if (ZoomBoard* board = boardAbove(spot_, 2)) board->arrSpliceFun(9);
    for (int k : {10, 11, 12, 21, 3}) joinView(p_.ctx.my().MArr1, k);
  }

  void addsView2() {
    joinView(p_.ctx.my().MArr1, 2);
    if (ZoomBoard* board = boardAbove(spot_, 1)) board->MoveFun1();
  }

  Clip& spot_;
  const UseSpotRow& row_;
  Parts p_;
};

}  // namespace

void registerUseSpots(Stage& stage, Parts p) {
  for (const UseSpotRow& row : kUseSpots) {
    stage.registerBehaviour(row.cls, [&row, p](Clip& c) { return std::make_unique<UseSpot>(c, row, p); });
    nameByRow(row.cls, row.what);
  }
}

}  // namespace er
#include "shell/names.h"
