// The six-stage tool Symbol67copy2_212 on the open frame of its zoom view: item 62 placed at mc1, then
// item 63 applied at six spots that appear one after another. Each stage is stored the moment its spot
// is tapped, so a tool built again walks through the rest frames of the stages done and stops at the
// first one still open, or on the last frame with the reward.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/take.h"
#include "content/zoom_board.h"
#include "inventory/wrong_item.h"
#include "puzzles/puzzle_clips.h"
#include "puzzles/six_stage_table.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/names.h"

namespace er {

namespace {

constexpr double kPlacedFadeSeconds = 0.3;

class SixStageTool : public Behaviour {
 public:
  SixStageTool(Clip& tool, Parts p) : tool_(tool), p_(p) {
    onFrame(1, [this] { firstSpot(); });
    for (size_t s = 0; s < kToolStages.size(); ++s) {
      const ToolStage& stage = kToolStages[s];
      const bool last = s + 1 == kToolStages.size();
      onFrame(stage.rest, [this, &stage, last] { restFrame(stage, last); });
      // The spot's tap closed the gate already; the animation holds it shut on its own first frame too.
      onFrame(stage.playFrom, [this] { ctx().DisabledFunc(); });
      onFrame(stage.end, [this, last] {
        if (!last) inv().icon(kToolItem).alpha = 1;
        ctx().EnabledFunc();
      });
    }
    onFrame(kToolLastFrame, [this] { rewardFrame(); });
  }

 private:
  Context& ctx() const { return p_.ctx; }
  Inventory& inv() const { return p_.inv; }

  // A frame may carry several roles; they run in the order they were added.
  void onFrame(int frame, std::function<void()> step) {
    steps_[frame].push_back(std::move(step));
    tool_.setScript(frame, [this, frame] {
      for (auto& s : steps_[frame]) s();
    });
  }

  void firstSpot() {
    tool_.stop();
    if (isDone(ctx().my().HitArr, kToolFuelItem)) {
      tool_.gotoAndStop(kToolStages[0].rest);
      return;
    }
    tool_.get("d2").alpha = 0;
    Clip& mc1 = tool_.get("mc1");
    makeButton(mc1);
    mc1.on("click", "mc1_fun1", [this] { placeFuel(); });
  }

  // The use step of a spot: the placed picture fades in with the gate closed, then the first stage waits.
  void placeFuel() {
    Context& a = ctx();
    if (!inv().selected(kToolFuelItem)) return refuseItem(ctx(), inv(), tool_);
    tool_.get("mc1").off("click", "mc1_fun1");
    put(a.my().HitArr, kToolFuelItem, 0);
    a.narration().say("Used: " + itemName(kToolFuelItem));
    inv().icon(kToolFuelItem).gotoAndStop(1);
    inv().coomonremo();
    a.DisabledFunc();
    tool_.stage().tween(tool_.get("d2"), kPlacedFadeSeconds, {.alpha = 1.0},
                        [this, keep = tool_.shared_from_this()] {
                          ctx().EnabledFunc();
                          tool_.gotoAndStop(kToolStages[0].rest);
                        });
  }

  void restFrame(const ToolStage& stage, bool last) {
    tool_.stop();
    if (isDone(ctx().my().openArr, stage.entry)) {
      tool_.gotoAndStop(last ? kToolLastFrame : (&stage + 1)->rest);
      return;
    }
    Clip& spot = tool_.get(stage.spot);
    makeButton(spot);
    spot.on("click", std::string(stage.spot) + "_fun1", [this, &stage, last] { apply(stage, last); });
  }

  // The tool stays held and selected through the first five stages, hidden while each one plays.
  void apply(const ToolStage& stage, bool last) {
    Context& a = ctx();
    if (!inv().selected(kToolItem)) return refuseItem(ctx(), inv(), tool_);
    tool_.get(stage.spot).off("click", std::string(stage.spot) + "_fun1");
    put(a.my().openArr, stage.entry, 0);
    // Which hole is next shows only as a picture; a listener hears how far the machine has come.
    a.narration().say("Used: " + itemName(kToolItem) + ". " +
                      std::to_string(&stage - kToolStages.data() + 1) + " of " +
                      std::to_string(kToolStages.size()) + " holes drilled");
    inv().icon(kToolItem).alpha = 0;
    if (last) inv().coomonremo();
    a.DisabledFunc();
    tool_.gotoAndPlay(stage.playFrom);
  }

  void rewardFrame() {
    tool_.stop();
    Clip& pt2 = tool_.get("pt2");
    if (isDone(ctx().my().ObjArr, kToolReward)) {
      pt2.visible = false;
      return;
    }
    makeButton(pt2);
    // On press, like every pickup.
    pt2.on("press", "pt2_fun_2", [this] { takeReward(); });
  }

  void takeReward() {
    MyVar& my = ctx().my();
    if (long(my.array.size()) > my.INVCount) return;
    Clip& pt2 = tool_.get("pt2");
    put(my.ObjArr, kToolReward, 0);
    takeItem(inv(), pt2, kToolReward);
    if (ZoomBoard* board = boardAbove(tool_, 2)) board->arrSpliceFun(kToolView);
    pt2.off("press", "pt2_fun_2");
  }

  Clip& tool_;
  std::map<int, std::vector<std::function<void()>>> steps_;
  Parts p_;
};

}  // namespace

void registerSixStageTool(Stage& stage, Parts p) {
  stage.registerBehaviour("Symbol67copy2_212", [p](Clip& c) { return std::make_unique<SixStageTool>(c, p); });
}

}  // namespace er
