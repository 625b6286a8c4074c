// Zoom views: stopped on every look, with a back control on each open look. What a view shows on its
// closed look after its event (the frame-1 tests of the close-up family) is added per view row.
#include "content/zoom_views.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "content/content_clips.h"
#include "content/zoom_board.h"
#include "shell/ads.h"
#include "shell/controls.h"

namespace er {

namespace {

struct ViewRow {
  const char* cls;
  std::vector<int> openFrames = {2};  // frames that carry Down_btn
  int lastStop = 3;                   // frames 1..lastStop stop; later frames play (a finale)
};

const std::array<ViewRow, 25> kViews{{
    {.cls = "Symbol10_197"},
    {.cls = "Symbol7_119", .openFrames = {2, 3}, .lastStop = 4},
    {.cls = "Symbol8_158"},
    {.cls = "Symbol47_273"},
    {.cls = "Symbol49_259"},
    {.cls = "Symbol6_347", .openFrames = {2, 3, 4}, .lastStop = 4},
    {.cls = "Symbol12_208"},
    {.cls = "Symbol46_254"},
    {.cls = "Symbol13_224"},
    {.cls = "Symbol15_228"},
    // The exit view plays its finale from frame 3.
    {.cls = "Symbol9_182", .lastStop = 2},
    {.cls = "Symbol11_325"},
    {.cls = "Symbol30_786"},
    {.cls = "Symbol23_729"},
    {.cls = "Symbol24_740"},
    {.cls = "Symbol43_1046"},
    {.cls = "Symbol41_1025"},
    {.cls = "Symbol37_932"},
    {.cls = "Symbol45_912"},
    {.cls = "Symbol40_996"},
    {.cls = "Symbol1copy2_80"},
    {.cls = "Symbol70_1059"},
    {.cls = "Symbol1_1060"},
    {.cls = "Symbol33_843"},
    {.cls = "Symbol130_1101"},
}};

const ViewRow kGenericView{.cls = "GenericView", .openFrames = {2}, .lastStop = 2};

class ZoomView : public Behaviour {
 public:
  ZoomView(Clip& view, const ViewRow& row) {
    int last = std::min(row.lastStop, view.totalFrames());
    for (int f = 1; f <= last; ++f) {
      bool open = std::find(row.openFrames.begin(), row.openFrames.end(), f) != row.openFrames.end();
      view.setScript(f, [&view, open] {
        view.stop();
        if (open) wireBackControl(view);
      });
    }
  }
};

}  // namespace

void wireBackControl(Clip& view) {
  Clip& back = view.get("Down_btn");
  makeButton(back);
  back.on("click", "dfun", [&view] {
    Ads& ads = adsOf(view);
    ads.playSound("Button");
    ads.my().down_num = 0;
    if (ZoomBoard* board = boardAbove(view, 1)) board->endFun();
  });
}

void registerZoomViews(Stage& stage) {
  for (const ViewRow& row : kViews)
    stage.registerBehaviour(row.cls, [&row](Clip& c) { return std::make_unique<ZoomView>(c, row); });
  // The plain views have one symbol each (their pictures and contents differ), one behaviour for all.
  for (const auto& [name, symbol] : stage.library().all())
    if (name.rfind("GenericView", 0) == 0)
      stage.registerBehaviour(name, [](Clip& c) { return std::make_unique<ZoomView>(c, kGenericView); });
}

}  // namespace er
