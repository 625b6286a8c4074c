// Scene doors: each decides on its first frame whether its clickable child is wired, and then stays as
// decided until its scene is entered again.
#include <array>
#include <functional>

#include "shell/context.h"
#include "shell/shell_clips.h"

namespace er {

namespace {

struct DoorRow {
  const char* cls;
  const char* what;  // in the player's words
  const char* hotspot;
  const char* target;
  bool (*wired)(const MyVar&);              // tested when the door is shown
  bool (*leadsOn)(const MyVar&) = nullptr;  // tested at each click; null: always
};

bool anyPending(const List& l, std::initializer_list<int> ids) {
  for (int id : ids)
    if (!isDone(l, id)) return true;
  return false;
}

const std::array<DoorRow, 4> kDoors{{
    {.cls = "Symbol216_367",
     .what = "the hall's door to the study",
     .hotspot = "mc",
     .target = "f8",
     .wired =
         [](const MyVar& m) {
           return anyPending(m.ObjArr, {52, 42, 51, 7, 8, 1, 30}) || anyPending(m.HitArr, {56, 20});
         }},
    {.cls = "Symbol216copy2_369",
     .what = "the hall's door to the vault",
     .hotspot = "mc",
     .target = "f9",
     // Also while the board of "f9" has a view: its content must not be lost behind a closed door.
     .wired =
         [](const MyVar& m) {
           return anyPending(m.ObjArr, {57, 45}) || m.MArr4.size() > 1;
         }},
    {.cls = "Symbol374_871",
     .what = "the library's door to the attic",
     .hotspot = "mc",
     .target = "f10",
     .wired = [](const MyVar& m) { return m.MArr10.size() > 1; },
     .leadsOn = [](const MyVar& m) { return isDone(m.HitArr, 56); }},
    {.cls = "Symbol559_927",
     .what = "the workshop's door to the chapel",
     .hotspot = "mc1",
     .target = "f5",
     .wired = [](const MyVar&) { return true; }},
}};

class Door : public Behaviour {
 public:
  Door(Clip& clip, const DoorRow& row, Context& ctx) {
    clip.setScript(1, [&clip, &row, &ctx] {
      clip.stop();
      if (!row.wired(ctx.my())) return;
      Clip& hot = clip.get(row.hotspot);
      hot.buttonMode = true;
      hot.tabEnabled = false;
      // No sound and no deselection: a door is not an arrow.
      hot.on("click", "mc_Fun", [&row, &ctx] {
        if (!row.leadsOn || row.leadsOn(ctx.my())) ctx.root().gotoAndStop(row.target);
      });
    });
  }
};

}  // namespace

void registerDoors(Stage& stage, Context& ctx) {
  for (const DoorRow& row : kDoors)
    stage.registerBehaviour(row.cls, [&row, &ctx](Clip& c) { return std::make_unique<Door>(c, row, ctx); });
}

}  // namespace er
