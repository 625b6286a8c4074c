// The parts d1, d2 of item 45's icon tell how many uses are left. They hide themselves from the record
// when the icon is built, so a continued game shows the spent parts gone as well.
#include <array>

#include "inventory/inventory_clips.h"
#include "shell/context.h"

namespace er {

namespace {

struct IconPartRow {
  const char* cls;
  const char* what;  // in the player's words
  int opening;       // the openArr entry whose 0 hides the part
};

const std::array<IconPartRow, 2> kIconParts{{
    {.cls = "Symbol28_590", .what = "the water jug's top band of water", .opening = 5},
    {.cls = "Symbol32_592", .what = "the water jug's second band of water", .opening = 6},
}};

class IconPart : public Behaviour {
 public:
  IconPart(Clip& clip, const IconPartRow& row, const MyVar& my) {
    clip.setScript(1, [&clip, &row, &my] {
      clip.stop();
      if (isDone(my.openArr, row.opening)) clip.visible = false;
    });
  }
};

}  // namespace

void registerIconParts(Stage& stage, Context& ctx) {
  for (const IconPartRow& row : kIconParts)
    stage.registerBehaviour(row.cls,
                            [&row, &ctx](Clip& c) { return std::make_unique<IconPart>(c, row, ctx.my()); });
}

}  // namespace er
