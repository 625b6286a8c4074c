// Plain zoom views: stopped on every look, with a back control on each open look. The views with looks of
// their own are the close-up family (closeup_view.cpp), the use-spot view (use_spots.cpp) and the
// multi-spot view (multi_spot_views.cpp).
#include "content/zoom_views.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "content/content_clips.h"
#include "content/zoom_board.h"
#include "shell/context.h"
#include "shell/controls.h"

namespace er {

namespace {

struct ViewRow {
  const char* cls;
  const char* what;                   // in the player's words
  std::vector<int> openFrames = {2};  // frames that carry Down_btn
  int lastStop = 3;                   // frames 1..lastStop stop; later frames play (a finale)
};

const ViewRow kGenericView{
    .cls = "GenericView", .what = "a plain view of a board", .openFrames = {2}, .lastStop = 2};

class ZoomView : public Behaviour {
 public:
  ZoomView(Clip& view, const ViewRow& row, Parts p) {
    int last = std::min(row.lastStop, view.totalFrames());
    for (int f = 1; f <= last; ++f) {
      bool open = std::find(row.openFrames.begin(), row.openFrames.end(), f) != row.openFrames.end();
      view.setScript(f, [&view, open, p] {
        view.stop();
        if (open) wireBackControl(p.ctx, view);
      });
    }
  }
};

}  // namespace

void wireBackControl(Context& ctx, Clip& view) {
  Clip& back = view.get("Down_btn");
  makeButton(back);
  back.on("click", "dfun", [&ctx, &view] {
    ctx.playSound("Button");
    ctx.my().down_num = 0;
    if (ZoomBoard* board = boardAbove(view, 1)) board->endFun();
  });
}

void registerZoomViews(Stage& stage, Parts p) {
  // The plain views have one symbol each (their pictures and contents differ), one behaviour for all.
  for (const auto& [name, symbol] : stage.library().all())
    if (name.rfind("GenericView", 0) == 0)
      stage.registerBehaviour(name, [p](Clip& c) { return std::make_unique<ZoomView>(c, kGenericView, p); });
}

}  // namespace er
