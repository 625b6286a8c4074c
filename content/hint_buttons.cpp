// Hint buttons: 34 identical clips, each opening its own message of `panel1` when its `hint` is clicked.
#include <array>

#include "content/hints.h"

namespace er {

namespace {

struct HintRow {
  const char* cls;
  int message;  // the frame of panel1 it opens
};

// Frames 32, 33 (wrong taps only) and 37 (shown by nothing) have no button.
const std::array<HintRow, 34> kHintButtons{{
    {.cls = "Symbol579_126", .message = 2},         {.cls = "Symbol579copy_253", .message = 3},
    {.cls = "Symbol579copy2_191", .message = 4},    {.cls = "Symbol579copy3_193", .message = 5},
    {.cls = "Symbol579copy4_243", .message = 6},    {.cls = "Symbol579copy5_280", .message = 7},
    {.cls = "Symbol579copy7_112", .message = 8},    {.cls = "Symbol579copy8_169", .message = 9},
    {.cls = "Symbol579copy9_207", .message = 10},   {.cls = "Symbol579copy11_270", .message = 11},
    {.cls = "Symbol579copy12_362", .message = 12},  {.cls = "Symbol579copy13_150", .message = 13},
    {.cls = "Symbol579copy14_738", .message = 14},  {.cls = "Symbol579copy15_773", .message = 15},
    {.cls = "Symbol579copy17_775", .message = 16},  {.cls = "Symbol579copy18_782", .message = 17},
    {.cls = "Symbol579copy19_858", .message = 18},  {.cls = "Symbol579copy20_807", .message = 19},
    {.cls = "Symbol579copy21_891", .message = 20},  {.cls = "Symbol579copy22_924", .message = 21},
    {.cls = "Symbol579copy23_943", .message = 22},  {.cls = "Symbol579copy24_991", .message = 23},
    {.cls = "Symbol579copy25_1016", .message = 24}, {.cls = "Symbol579copy26_1052", .message = 25},
    {.cls = "Symbol579copy27_1033", .message = 26}, {.cls = "Symbol579copy28_1039", .message = 27},
    {.cls = "Symbol579copy29_393", .message = 28},  {.cls = "Symbol579copy30_395", .message = 29},
    {.cls = "Symbol579copy32_409", .message = 30},  {.cls = "Symbol579copy33_416", .message = 31},
    {.cls = "Symbol579copy6_220", .message = 34},   {.cls = "Symbol579copy10_222", .message = 35},
    {.cls = "Symbol579copy16_867", .message = 36},  {.cls = "Symbol579copy31_331", .message = 38},
}};

class HintButton : public Behaviour {
 public:
  HintButton(Clip& clip, const HintRow& row, Context& ctx) {
    clip.setScript(1, [&clip, &row, &ctx] {
      clip.stop();
      Clip& hint = clip.get("hint");
      hint.buttonMode = true;
      hint.tabEnabled = false;
      // Only the message changes: no sound, and the gate, clocks and selection stay as they are.
      hint.on("click", "hintFun", [&row, &ctx] { showMessage(ctx, row.message); });
    });
  }
};

}  // namespace

void registerHints(Stage& stage, Context& ctx) {
  registerMessageOverlay(stage, ctx);
  for (const HintRow& row : kHintButtons)
    stage.registerBehaviour(row.cls,
                            [&row, &ctx](Clip& c) { return std::make_unique<HintButton>(c, row, ctx); });
}

}  // namespace er
