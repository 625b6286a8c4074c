// Redrawing only what changed: a frame drawn from its damaged areas over the previous picture is the
// picture drawn whole, a canvas that keeps the unchanged layer beneath draws what a fresh one does, an
// idle room's clock tick damages the clock alone, and changes far apart are redrawn apart.
#include "runtime/damage.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/backends/memory/memory_platform.h"
#include "runtime/ink_bounds.h"
#include "runtime/rect_cover.h"
#include "runtime/render.h"
#include "shell/scene_table.h"

namespace er {
namespace {

constexpr int kW = 800, kH = 480;
constexpr uint32_t kUntouched = 0xffff00ff;  // opaque magenta: never a colour of the game's

struct Surface {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(surface);
  CairoCanvas canvas{cr};
  ~Surface() {
    canvas.setTarget(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  std::vector<uint32_t> pixels() {
    cairo_surface_flush(surface);
    std::vector<uint32_t> out(size_t(kW) * kH);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < kH; ++y)
      std::memcpy(&out[size_t(y) * kW], data + y * cairo_image_surface_get_stride(surface), kW * 4);
    return out;
  }
  // A frame drawn from its damage: each area in turn cleared and drawn over on this surface, then copied
  // into the kept picture before the next is drawn; the rest of the kept picture stays as it was.
  void redraw(const Stage& stage, const Damage& damage, std::vector<uint32_t>& picture) {
    for (const Rect& area : damage.rects) {
      canvas.save();
      canvas.clipRect(area);
      canvas.clear(Color{0, 0, 0, 1});
      canvas.restore();
      drawStageArea(stage, canvas, area);
      std::vector<uint32_t> drawn = pixels();
      for (int y = int(area.y); y < int(area.y + area.h); ++y)
        for (int x = int(area.x); x < int(area.x + area.w); ++x)
          picture[size_t(y) * kW + x] = drawn[size_t(y) * kW + x];
    }
  }
  void fill(uint32_t argb) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < kH; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
      std::fill(row, row + kW, argb);
    }
    cairo_surface_mark_dirty(surface);
  }
};

std::vector<uint32_t> whole(const Stage& stage) {
  Surface s;
  drawStage(stage, s.canvas);
  return s.pixels();
}

void tap(Stage& stage, Clip& c) {
  Rect r = stage.stageBounds(c);
  stage.pointerDown(r.x + r.w / 2, r.y + r.h / 2);
  stage.pointerUp(r.x + r.w / 2, r.y + r.h / 2);
}

// From a new game's loader into its first room, then `settle` ms for what the entry moves to come to rest.
void enterFirstRoom(Session& session, int64_t settle) {
  Stage& stage = session.stage();
  while (stage.root().currentLabel() != "playpage") session.advance(100);
  tap(stage, stage.root().get("play_btn"));
  tap(stage, stage.root().get("next_btn"));
  session.advance(settle);
}

TEST(DamageTest, FramesDrawnFromTheirDamageAreTheFramesDrawnWhole) {
  MemoryPlatform platform;
  Session session(platform.platform(), gameLibrary());
  Stage& stage = session.stage();
  Surface scratch;
  std::vector<uint32_t> kept(size_t(kW) * kH, kUntouched);
  DamageTracker damage;
  int step = 0;
  auto check = [&](const char* what) {
    scratch.redraw(stage, damage.changed(stage), kept);
    EXPECT_TRUE(kept == whole(stage)) << what << ", step " << step;
    ++step;
  };
  // The loader's bar moving, the play page, the instructions, then every room and its arrows.
  while (stage.root().currentLabel() != "playpage") session.advance(100), check("loading");
  tap(stage, stage.root().get("play_btn")), check("play");
  for (int i = 0; i < 10; ++i) session.advance(34), check("instructions");
  tap(stage, stage.root().get("next_btn"));
  for (int i = 0; i < 10; ++i) session.advance(34), check("first room");
  for (const SceneRow& scene : kScenes) {
    stage.root().gotoAndStop(std::string(scene.label)), check(scene.label.data());
    for (int i = 0; i < 3; ++i) session.advance(400), check(scene.label.data());
  }
}

// A view's veil over the whole stage, then a refused item's shake of one spot: each frame drawn from its
// damage is the frame drawn whole, and the spot back at rest leaves nothing of its shake behind.
TEST(DamageTest, AViewsVeilAndASpotsShakeAreRedrawnWhereverTheyReach) {
  MemoryPlatform platform;
  Session session(platform.platform(), gameLibrary());
  Stage& stage = session.stage();
  enterFirstRoom(session, 1000);
  Surface scratch;
  std::vector<uint32_t> kept(size_t(kW) * kH, kUntouched);
  DamageTracker damage;
  auto check = [&](const std::string& what) {
    scratch.redraw(stage, damage.changed(stage), kept);
    EXPECT_TRUE(kept == whole(stage)) << what;
  };
  check("the room");
  Clip& board = stage.root().get("board");
  tap(stage, board.get("d14")), check("the view opens");
  for (int i = 0; i < 8; ++i) session.advance(34), check("veil " + std::to_string(i));
  tap(stage, board.get("m14").get("box").get("Symbol262_241").get("pt2"));
  session.advance(1000), check("the iron key taken");
  Clip& icon = stage.root().get("pannals").get("content").get("md9");
  stage.pointerDown(stage.stageBounds(icon).x + 10, stage.stageBounds(icon).y + 10);
  stage.pointerUp(stage.stageBounds(icon).x + 10, stage.stageBounds(icon).y + 10);
  session.advance(500), check("the iron key selected");
  Clip& drawer = board.get("m14").get("Symbol54_237");
  const double rest = drawer.x;
  tap(stage, drawer.get("mc1")), check("the drawer refuses the iron key");
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    session.advance(34), check("shake " + std::to_string(i));
    moved = moved || drawer.x != rest;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(drawer.x, rest);
  EXPECT_TRUE(stage.errors().empty()) << stage.errors().front();
}

// One canvas kept over the whole run, as the window keeps it: every frame drawn whole twice (the second
// puts the kept layer back) and from its damage, against a fresh canvas that has kept nothing.
TEST(DamageTest, AKeptCanvasDrawsEveryFrameAsAFreshCanvasDoes) {
  MemoryPlatform platform;
  Session session(platform.platform(), gameLibrary());
  Stage& stage = session.stage();
  Surface kept;
  std::vector<uint32_t> picture(size_t(kW) * kH, kUntouched);
  DamageTracker damage;
  int step = 0, severalAreas = 0;
  auto check = [&](const std::string& what) {
    std::vector<uint32_t> fresh = whole(stage);
    Damage drawn = damage.changed(stage);
    EXPECT_LE(drawn.rects.size(), RectCover::kMost) << what;
    severalAreas += drawn.rects.size() > 1;
    kept.redraw(stage, drawn, picture);
    EXPECT_TRUE(picture == fresh) << what << ", step " << step << ": drawn from its damage";
    for (int again = 0; again < 2; ++again) {
      drawStage(stage, kept.canvas);
      EXPECT_TRUE(kept.pixels() == fresh) << what << ", step " << step << ": drawn whole, time " << again;
    }
    ++step;
  };
  while (stage.root().currentLabel() != "playpage") session.advance(100), check("loading");
  tap(stage, stage.root().get("play_btn")), check("play");
  tap(stage, stage.root().get("next_btn"));
  for (int i = 0; i < 40; ++i) session.advance(34), check("first room");
  // Changes beneath what lies on top, one at a time and undone, and several far apart in one frame: each
  // must reach the picture.
  Clip& root = stage.root();
  Clip& board = root.get("board");
  auto everyButton = [&](int frame) {
    for (const ClipPtr& k : board.children())
      if (k->name().size() > 1 && k->name()[0] == 'd') k->gotoAndStop(frame);
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"the backdrop one pixel right", [&] { root.get("scene").x += 1; }},
      {"the backdrop back", [&] { root.get("scene").x -= 1; }},
      {"a door hidden", [&] { root.get("door8").visible = false; }},
      {"the door shown", [&] { root.get("door8").visible = true; }},
      {"a board's button on its other frame", [&] { root.get("board").get("d1").gotoAndStop(1); }},
      {"the button back", [&] { root.get("board").get("d1").gotoAndStop(2); }},
      {"the clock's text", [&] { root.get("tmt").get("timer_txt").text = "88:88"; }},
      {"the backdrop faded", [&] { root.get("scene").alpha = 0.5; }},
      {"the backdrop whole again", [&] { root.get("scene").alpha = 1; }},
      {"the clock's text and the far door",
       [&] { root.get("tmt").get("timer_txt").text = "77:77", root.get("door9").visible = false; }},
      {"the door shown, the clock's text and a button",
       [&] {
         root.get("door9").visible = true, root.get("tmt").get("timer_txt").text = "66:66";
         board.get("d1").gotoAndStop(1);
       }},
      {"every button on its other frame", [&] { everyButton(1); }},
      {"every button back", [&] { everyButton(2); }},
  };
  for (const Change& c : changes) {
    c.make();
    check(c.what);
    check(std::string(c.what) + ", a frame later");
  }
  for (const SceneRow& scene : kScenes) {
    stage.root().gotoAndStop(std::string(scene.label)), check(scene.label.data());
    for (int i = 0; i < 3; ++i) session.advance(400), check(scene.label.data());
  }
  EXPECT_GT(kept.canvas.layersRestored(), step) << "the kept layer was put back on most frames";
  EXPECT_GT(severalAreas, 0) << "some frames were drawn from several areas";
}

TEST(DamageTest, AClockTickInAnIdleRoomRedrawsTheClockAlone) {
  MemoryPlatform platform;
  Session session(platform.platform(), gameLibrary());
  Stage& stage = session.stage();
  enterFirstRoom(session, 3000);
  DamageTracker damage;
  damage.changed(stage);
  EXPECT_TRUE(damage.changed(stage).empty()) << "nothing moved";
  // The next second on the clock, frame by frame: one frame has anything to draw, and what it draws lies
  // around the clock's text.
  Clip& clock = stage.root().get("tmt").get("timer_txt");
  Rect field = stage.stageBounds(clock);
  int drawnFrames = 0;
  for (int i = 0; i < 31; ++i) {
    session.advance(34);
    Damage drawn = damage.changed(stage);
    if (drawn.empty()) continue;
    ++drawnFrames;
    // The field and the room its text may overflow into (a generous estimate), nothing of the room.
    double pixels = 0;
    for (const Rect& r : drawn.rects) EXPECT_TRUE(overlaps(r, field)), pixels += r.w * r.h;
    EXPECT_LT(pixels, kW * kH / 25) << "more pixels than a clock's";
  }
  EXPECT_EQ(drawnFrames, 1);
}

// The loader's timeline runs over frames that all show the same pictures while its bar grows: each frame
// redraws around the bar, not the whole stage behind it.
TEST(DamageTest, TheLoadersRunningTimelineRedrawsItsBarAlone) {
  MemoryPlatform platform;
  Session session(platform.platform(), gameLibrary());
  Stage& stage = session.stage();
  DamageTracker damage;
  damage.changed(stage);
  Clip& bar = stage.root().get("LoadMC").get("bar");
  int drawnFrames = 0;
  for (int i = 0; i < 300 && stage.root().currentLabel() == "loader"; ++i) {
    session.advance(34);
    Damage drawn = damage.changed(stage);
    if (drawn.empty()) continue;
    ++drawnFrames;
    Rect field = stage.stageBounds(bar);
    for (const Rect& r : drawn.rects) EXPECT_TRUE(overlaps(r, field)) << "frame " << i;
    EXPECT_LT(drawn.bounds().w * drawn.bounds().h, kW * kH / 10) << "frame " << i;
  }
  EXPECT_GT(drawnFrames, 10) << "the bar grew";
}

bool holds(const Rect& outer, const Rect& r) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

// Changes in one frame of the idle room: each changed clip lies within one of the areas drawn, areas far
// apart stay apart instead of becoming the box around them, and many stay a few.
TEST(DamageTest, ChangesFarApartAreRedrawnApartAndManyAsAFew) {
  MemoryPlatform platform;
  Session session(platform.platform(), gameLibrary());
  Stage& stage = session.stage();
  enterFirstRoom(session, 3000);
  Clip& root = stage.root();
  std::vector<Clip*> buttons;
  for (const ClipPtr& k : root.get("board").children())
    if (k->name().size() > 1 && k->name()[0] == 'd') buttons.push_back(k.get());
  struct Case {
    const char* what;
    std::vector<Clip*> clips;  // each hidden for one frame
    size_t least, most;        // how many areas
    bool apart;                // the areas cover well under half of the box around them
  } cases[] = {
      {"the clock and the far door", {&root.get("tmt"), &root.get("door9")}, 2, 2, true},
      {"both doors", {&root.get("door8"), &root.get("door9")}, 2, 2, true},
      {"the clock alone", {&root.get("tmt")}, 1, 1, false},
      {"every button of the board", buttons, 1, RectCover::kMost, false},
  };
  DamageTracker damage;
  damage.changed(stage);
  for (const Case& c : cases) {
    ASSERT_TRUE(damage.changed(stage).empty()) << c.what << ": the room at rest";
    std::vector<Rect> bounds;
    for (Clip* k : c.clips) bounds.push_back(stage.stageBounds(*k)), k->visible = false;
    Damage drawn = damage.changed(stage);
    for (Clip* k : c.clips) k->visible = true;
    damage.changed(stage);
    EXPECT_GE(drawn.rects.size(), c.least) << c.what;
    EXPECT_LE(drawn.rects.size(), c.most) << c.what;
    for (const Rect& b : bounds)
      EXPECT_TRUE(b.empty() || std::any_of(drawn.rects.begin(), drawn.rects.end(),
                                           [&](const Rect& r) { return holds(r, b); }))
          << c.what << ": a hidden clip's place not redrawn";
    double pixels = 0;
    for (const Rect& r : drawn.rects) pixels += r.w * r.h;
    Rect box = drawn.bounds();
    if (c.apart) {
      EXPECT_LT(pixels, box.w * box.h / 2) << c.what;
    }
  }
}

}  // namespace
}  // namespace er
