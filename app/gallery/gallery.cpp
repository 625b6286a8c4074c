// Draws every screen of the game into a folder of PNGs, for the README and for review.
// Usage: er_gallery OUT_DIR | er_gallery --check-text (draws nothing; on every screen names each text
// that meets another text, runs over a picture or is too small, each tap target too small for a finger
// beside another, and each overlay picture over a control, and fails when there is one)
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string>

#include "app/driver/scratch_folder.h"
#include "app/gallery/moving_picture.h"
#include "app/gallery/named_targets.h"
#include "app/gallery/reading_exceptions.h"
#include "app/gallery/tap_targets.h"
#include "app/gallery/text_overlap.h"
#include "app/session.h"
#include "content/board_table.h"
#include "content/hints.h"
#include "inventory/inventory.h"
#include "puzzles/puzzle_view_table.h"
#include "puzzles/sequence_table.h"
#include "runtime/backends/cairo/stage_png.h"
#include "runtime/backends/file/file_store.h"
#include "runtime/backends/memory/memory_platform.h"
#include "services/build_settings.h"
#include "services/house/house_ads.h"
#include "services/house/house_services.h"
#include "shell/ads.h"
#include "shell/scene_table.h"

namespace er {
namespace {

class Gallery {
 public:
  explicit Gallery(std::filesystem::path out, bool checkText = false)
      : out_(std::move(out)), checkText_(checkText) {}

  // The gallery shows each screen as it settles: a veil still fading over a change is waited out on the
  // game's own clock (with the transitions on, so the screens are the ones a player comes to), and the
  // animated pictures show the veils themselves.
  bool shot(Session& s, const std::string& name) {
    while (s.context().transitions().running()) s.advance(1000 / s.stage().fps());
    if (checkText_) {
      for (const std::string& fault : readingFaults(s.stage())) {
        if (excused(fault)) continue;
        std::cerr << name << ": " << fault << "\n";
        ok_ = false;
      }
      return ok_;
    }
    std::string err;
    auto path = out_ / (name + ".png");
    if (!writeStagePng(s.stage(), path.string(), &err)) {
      std::cerr << "gallery: " << err << "\n";
      ok_ = false;
    } else {
      std::cout << path.string() << "\n";
    }
    return ok_;
  }
  bool ok() const { return ok_; }
  bool checksText() const { return checkText_; }
  // The game's requests for a banner, on doubles that draw none: the check puts the house's banner where
  // the window and the browser show it. Every block of screens names its own doubles, which outlive its
  // shots.
  void bannersOf(const MemoryAdService& ads) { ads_ = &ads; }

 private:
  std::vector<std::string> readingFaults(Stage& stage) {
    ClipPtr banner;
    bool houseShowsOne = stage.overlay().child("banner") != nullptr;
    if (ads_ && !ads_->banner().empty() && !houseShowsOne) {
      bool standard = ads_->banner() == "standard";
      banner = stage.create(houseBannerClass(standard), "banner");
      placeHouseBanner(*banner, standard);
      stage.overlay().addChild(banner);
    }
    std::vector<std::string> faults = textFaults(stage);
    for (auto more : {targetFaults(stage), overlayFaults(stage), nameFaults(stage)})
      faults.insert(faults.end(), more.begin(), more.end());
    if (banner) banner->removeFromParent();
    return faults;
  }

  const MemoryAdService* ads_ = nullptr;
  std::filesystem::path out_;
  bool checkText_;
  bool ok_ = true;
};

void tap(Stage& stage, Clip& c) {
  Rect r = stage.stageBounds(c);
  stage.pointerDown(r.x + r.w / 2, r.y + r.h / 2);
  stage.pointerUp(r.x + r.w / 2, r.y + r.h / 2);
}

// A clip by its dotted path from the root.
Clip& at(Stage& stage, const std::string& path) {
  Clip* c = &stage.root();
  size_t from = 0;
  while (from <= path.size()) {
    size_t dot = path.find('.', from);
    c = &c->get(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return *c;
}

void waitForPlayPage(Session& s) {
  while (s.stage().root().currentLabel() != "playpage") s.advance(100);
}

// A new game from the launch to a second into the first room, as a player taps through.
void enterFirstRoom(Session& s) {
  Stage& stage = s.stage();
  waitForPlayPage(s);
  tap(stage, at(stage, "play_btn"));
  tap(stage, at(stage, "next_btn"));
  s.advance(1000);
}

// Items put in the strip as a pickup hands them over, each landing before the next.
void give(Session& s, std::initializer_list<int> ids) {
  Stage& stage = s.stage();
  for (int id : ids) {
    ClipPtr found = stage.create("OkButton", "found");
    stage.root().addChild(found);
    stage.pointerDown(500, 200);
    s.inventory().subtakeInv(*found, id);
    s.advance(600);
  }
}

// The hall's chest view opened (its zoom button shown) with the given items held.
void openHallChestHolding(Session& s, std::initializer_list<int> ids) {
  Stage& stage = s.stage();
  s.myVar().MArr1.push_back(3);
  give(s, ids);
  stage.root().gotoAndStop("f1");
  stage.root().gotoAndStop("main");
  s.advance(500);
  tap(stage, at(stage, "board.d3"));
  s.advance(500);
}

// A scene entered again from another, with no view remembered open, so that a tap on a board opens it.
void enterAfresh(Session& s, const std::string& scene) {
  MyVar& my = s.myVar();
  my.TopCount = 0;
  my.HitClip = false;
  Clip& root = s.stage().root();
  root.gotoAndStop(scene == "f1" ? "main" : "f1");
  root.gotoAndStop(scene);
  s.advance(100);
}

// For the reading check: every view of every board, each opened alone on its first look, as a new game
// shows it, with the banner the game asks for.
// One view of a board, opened as the only member of its board's list in a scene entered afresh.
struct ViewShot {
  const char* name;
  const char* scene;
  List MyVarFields::*list;
  int zoom;
};

void openView(Session& s, const char* scene, List MyVarFields::*list, int zoom) {
  s.myVar().*list = {"", zoom};
  enterAfresh(s, scene);
  tap(s.stage(), at(s.stage(), "board.d" + std::to_string(zoom)));
  s.advance(500);
}

void shootView(Gallery& g, Session& s, const ViewShot& v) {
  openView(s, v.scene, v.list, v.zoom);
  g.shot(s, v.name);
}

void everyView(Gallery& g) {
  MemoryPlatform doubles;
  g.bannersOf(doubles.adService);
  Session s(doubles.platform(), gameLibrary());
  Stage& stage = s.stage();
  enterFirstRoom(s);
  for (const BoardRow& board : kBoards)
    for (int k = 1; k <= board.views; ++k) {
      s.myVar().*board.list = {"", k};
      enterAfresh(s, std::string(board.scene));
      Clip* zoom =
          stage.root().child("board") ? stage.root().get("board").child("d" + std::to_string(k)) : nullptr;
      if (!zoom || !zoom->visible) continue;
      tap(stage, *zoom);
      s.advance(500);
      g.shot(s, "view_" + std::string(board.scene) + "_" + std::to_string(k));
      Clip* view = stage.root().get("board").child("m" + std::to_string(k));
      Clip* back = view ? view->child("Down_btn") : nullptr;
      if (back && back->visible) tap(stage, *back);
      s.advance(500);
    }
}

// The outside services as the window and the browser show them: the house's pictures over the stage.
void houseScreens(Gallery& g) {
  ScratchFolder folder;
  for (int launch = 1; launch <= 3; ++launch) {
    FileStoreProvider stores(folder.path());
    MemoryPlatform doubles(&stores);
    g.bannersOf(doubles.adService);  // asked of the house here, which draws its own
    HouseServices house(stores, doubles.web, doubles.network, kRatingUrl);
    Session s(house.platform(doubles.platform(), true), gameLibrary());
    house.attach(s.stage());
    Stage& stage = s.stage();
    if (launch == 3) {
      s.advance(600);
      g.shot(s, "66_rating_prompt");
      house.detach();
      break;
    }
    if (launch == 2) {
      house.detach();
      continue;
    }
    waitForPlayPage(s);
    g.shot(s, "63_interstitial");
    tap(stage, stage.overlay().get("interstitial").get("close_btn"));
    tap(stage, at(stage, "play_btn"));
    tap(stage, at(stage, "next_btn"));
    s.advance(21000);
    g.shot(s, "62_banner_in_a_scene");
    tap(stage, at(stage, "walk_btn"));
    g.shot(s, "64_walkthrough_dialog");
    tap(stage, at(stage, "watch_vid.vid_Btn"));
    s.advance(2700);
    g.shot(s, "65_video");
    house.detach();
  }
}

// Two short animated pictures for the README, at three quarters of the stage's size: a use (the
// screwdriver chosen in the strip and set to the chest's screws, which opens on the red tile) and a walk
// from the hall to the next room under its veil. Frames follow the game's clock.
void movingPictures(const std::filesystem::path& out, bool& ok) {
  auto write = [&](const MovingPicture& m, const std::string& name) {
    std::string err;
    auto path = out / (name + ".png");
    if (!m.write(path.string(), &err)) {
      std::cerr << "gallery: " << err << "\n";
      ok = false;
    } else {
      std::cout << path.string() << "\n";
    }
  };
  constexpr double kScale = 0.75;
  const int64_t tick = 1000 / 30;
  {
    MemoryPlatform doubles;
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    openHallChestHolding(s, {5});
    MovingPicture m(stage, kScale);
    m.capture(1000);
    tap(stage, at(stage, "pannals.content.md5"));
    m.capture(800);
    tap(stage, at(stage, "board.m3.Symbol60_201.mc1"));
    for (int i = 0; i < 16; ++i) {
      s.advance(2 * tick);
      m.capture(int(2 * tick));
    }
    s.advance(1000);
    m.capture(1600);
    write(m, "70_animated_use");
  }
  {
    MemoryPlatform doubles;
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    s.advance(1000);
    // Every frame under a veil changes the whole stage: a smaller picture and one walk keep it light.
    MovingPicture m(stage, kScale * 0.8);
    m.capture(1200);
    tap(stage, at(stage, "Left_btn"));
    for (int ticks : {1, 1, 2, 3}) {
      m.capture(int(ticks * tick));
      s.advance(ticks * tick);
    }
    s.advance(1000);
    m.capture(1400);
    write(m, "71_animated_scene_change");
  }
}

int run(const std::filesystem::path& out, bool checkText) {
  if (!checkText) std::filesystem::create_directories(out);
  Gallery g(out, checkText);
  {
    MemoryPlatform doubles;
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    s.advance(9000);
    g.shot(s, "01_loader");
    waitForPlayPage(s);
    g.shot(s, "02_play_page");
    Clip& root = s.stage().root();
    tap(s.stage(), root.get("play_btn"));
    g.shot(s, "03_instructions");
    tap(s.stage(), root.get("next_btn"));
    s.advance(83000);  // a minute and a bit on the clock
    int n = 4;
    for (const SceneRow& scene : kScenes) {
      root.gotoAndStop(std::string(scene.label));
      s.advance(100);
      g.shot(s, (n < 10 ? "0" : "") + std::to_string(n) + "_scene_" + std::string(scene.label));
      ++n;
    }
    root.gotoAndStop("f1");
    tap(s.stage(), root.get("menubtn"));
    tap(s.stage(), root.get("menubg").get("Symbol214_686").get("bg_snd"));
    g.shot(s, "15_menu");
    tap(s.stage(), root.get("menubg").get("sytrhuj_688"));
    doubles.network.setConnected(false);
    doubles.network.fireChange();
    s.advance(2100);
    g.shot(s, "16_no_network");
    doubles.network.setConnected(true);
    doubles.network.fireChange();
    Ads& ads = s.ads();
    ads.allremovedfuns();
    root.gotoAndStop("finalpages");
    g.shot(s, "17_final_page");
  }
  {
    // The world: an open view, the strip holding items, the close-up overlay and a hint.
    MemoryPlatform doubles;
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    tap(stage, at(stage, "board.d14"));
    s.advance(1000);
    g.shot(s, "19_open_view");
    tap(stage, at(stage, "board.m14.Down_btn"));
    s.advance(1000);
    give(s, {5, 40, 57, 9});
    tap(stage, at(stage, "pannals.content.md5"));
    g.shot(s, "20_strip_with_items");
    tap(stage, at(stage, "pannals.content.md57"));
    s.advance(500);
    g.shot(s, "21_closeup_overlay");
    if (g.checksText()) {
      // Every item's close-up the card can show, each with its own parts and hints.
      Clip& card = at(stage, "panel");
      const int shown = card.currentFrame();
      for (int frame = 2; frame <= card.totalFrames(); ++frame) {
        card.gotoAndStop(frame);
        g.shot(s, "21_closeup_" + std::to_string(frame));
      }
      card.gotoAndStop(shown);
    }
    tap(stage, at(stage, "panel.close"));
    tap(stage, at(stage, "board.d4"));
    s.advance(1000);
    tap(stage, at(stage, "board.m4.Symbol579copy19_858.hint"));
    g.shot(s, "22_hint");
    if (g.checksText()) {
      // Every message the card can show, each step of each hint, checked on the card over this view.
      Clip& panel = at(stage, "panel1");
      for (int frame = kNoMessage + 1; frame <= kLastMessage; ++frame) {
        panel.gotoAndStop(frame);
        std::vector<std::string> texts = messageSteps(frame);
        texts.push_back(messageText(frame));
        texts.push_back(nothingMoreText());
        for (size_t i = 0; i < texts.size(); ++i) {
          panel.get("msg").text = texts[i];
          g.shot(s, "22_hint_message_" + std::to_string(frame) + "_" + std::to_string(i));
        }
      }
    }
  }
  {
    // A use spot before and after: the chest of the hall takes the screwdriver, opens and offers the
    // red tile; the chest lock of the cellar half filled with its five items.
    MemoryPlatform doubles;
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    openHallChestHolding(s, {5, 34, 37});
    tap(stage, at(stage, "pannals.content.md5"));
    g.shot(s, "23_use_spot_before");
    tap(stage, at(stage, "board.m3.Symbol60_201.mc1"));
    s.advance(520);
    g.shot(s, "24_use_spot_opening");
    s.advance(1500);
    g.shot(s, "25_use_spot_after");
    tap(stage, at(stage, "board.m3.Down_btn"));
    stage.root().gotoAndStop("f6");
    s.advance(500);
    tap(stage, at(stage, "Symbol95_1010.rc"));
    tap(stage, at(stage, "pannals.content.md34"));
    tap(stage, at(stage, "Symbol95_1010.Symbol96_1013.mc1"));
    s.advance(1000);
    tap(stage, at(stage, "pannals.content.md37"));
    g.shot(s, "26_socket_in_order");
  }
  {
    // A clue view open on its clue; the front door halfway through the closing animation, started as the
    // last use of the game starts it.
    MemoryPlatform doubles;
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    stage.root().gotoAndStop("f10");
    tap(stage, at(stage, "board.d1"));
    s.advance(500);
    g.shot(s, "27_clue_view");
    tap(stage, at(stage, "board.m1.Down_btn"));
    stage.root().gotoAndStop("main");
    tap(stage, at(stage, "board.d20"));
    s.advance(500);
    put(s.myVar().HitArr, 61, 0);
    s.ads().DisabledFunc();
    at(stage, "board.m20").gotoAndPlay(3);
    s.advance(2000);
    g.shot(s, "28_closing_animation");
  }
  {
    // The staged machine and the collection views, each opened on the state that shows it best.
    MemoryPlatform doubles;
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    MyVar& my = s.myVar();
    auto open = [&s](const char* scene, List MyVarFields::*list, int k) { openView(s, scene, list, k); };
    open("main", &MyVarFields::MArr1, 15);
    g.shot(s, "30_machine_fuel");
    put(my.ObjArr, 62, 0);
    put(my.HitArr, 62, 0);
    put(my.openArr, 20, 0);
    put(my.openArr, 21, 0);
    open("main", &MyVarFields::MArr1, 15);
    g.shot(s, "31_machine_third_bolt");
    at(stage, "board.m15.Symbol67copy2_212").gotoAndPlay(44);
    s.advance(250);
    g.shot(s, "32_machine_drilling");
    s.advance(1000);  // the stage plays out and opens the gate again
    for (int e = 20; e <= 25; ++e) put(my.openArr, e, 0);
    open("main", &MyVarFields::MArr1, 15);
    g.shot(s, "33_machine_open");
    open("f1", &MyVarFields::MArr2, 4);
    g.shot(s, "34_black_stones");
    open("f10", &MyVarFields::MArr10, 2);
    g.shot(s, "35_white_stones");
    open("f1", &MyVarFields::MArr2, 12);
    tap(stage, at(stage, "board.m12.Symbol87_698.m3"));
    s.advance(1000);
    g.shot(s, "36_seals_and_toys");
    open("f8", &MyVarFields::MArr9, 2);
    g.shot(s, "37_desk");
    tap(stage, at(stage, "board.m2.Symbol50_304.rc"));
    tap(stage, at(stage, "board.m2.Symbol50_304.mc"));
    s.advance(100);
    g.shot(s, "38_journal");
  }
  {
    // Each puzzle face as it first shows, then solved with its reward; the lights played by their order.
    MemoryPlatform doubles;
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    MyVar& my = s.myVar();
    auto enter = [&](const char* scene) { enterAfresh(s, scene); };
    struct Face {
      const char* name;
      const char* cls;
      const char* scene;
      List MyVarFields::*list;
      int zoom;
    };
    const Face faces[] = {
        {"five_piece_swap", "Symbol57_262", "main", &MyVarFields::MArr1, 12},
        {"seven_buttons", "Symbol65_161", "main", &MyVarFields::MArr1, 10},
        {"five_dials", "Symbol69_83", "f8", &MyVarFields::MArr9, 4},
        {"watch_and_repeat", "Symbol71_285", "f8", &MyVarFields::MArr9, 3},
        {"triangle_swap", "Symbol75_127", "f10", &MyVarFields::MArr10, 4},
        {"four_dials", "Symbol81_862", "f10", &MyVarFields::MArr10, 3},
        {"token_path", "Symbol91_935", "f4", &MyVarFields::MArr5, 1},
        {"four_seals", "Symbol82_850", "main", &MyVarFields::MArr1, 4},
    };
    int number = 40;
    for (const Face& f : faces) {
      const PuzzleViewRow* row = &kPuzzleViews[0];
      for (const PuzzleViewRow& r : kPuzzleViews)
        if (f.cls == std::string(r.cls)) row = &r;
      const std::string view = "board.m" + std::to_string(f.zoom) + "." + row->cls;
      // all but the last socket item placed: the last one is the player's
      for (size_t i = 0; i + 1 < row->socket.size(); ++i) put(my.HitArr, row->socket[i].item, 0);
      if (!row->socket.empty() && row->faceFrame) put(my.HitArr, row->socket.back().item, 0);
      my.*f.list = {"", f.zoom};
      enter(f.scene);
      tap(stage, at(stage, "board.d" + std::to_string(f.zoom)));
      s.advance(500);
      tap(stage, at(stage, view + "." + row->opener));
      s.advance(f.name == std::string("watch_and_repeat") ? 6000 : 500);  // the demonstration first
      g.shot(s, std::to_string(number++) + "_" + f.name);
      tap(stage, at(stage, view + ".Down_btn"));
      tap(stage, at(stage, "board.m" + std::to_string(f.zoom) + ".Down_btn"));
      s.advance(500);
      if (row->puzzle) put(my.PuzzleArr, row->puzzle, "Done");
      for (const SocketItem& item : row->socket) put(my.HitArr, item.item, 0);
      enter(f.scene);
      tap(stage, at(stage, "board.d" + std::to_string(f.zoom)));
      s.advance(500);
      g.shot(s, std::to_string(number++) + "_" + f.name + "_solved");
      tap(stage, at(stage, "board.m" + std::to_string(f.zoom) + ".Down_btn"));
      s.advance(500);
    }
    my.array = {25};
    s.inventory().loopFun();
    enter("f4");
    tap(stage, at(stage, "board.Symbol435_946.m1"));
    s.advance(500);
    tap(stage, at(stage, "board.Symbol435_946.m2"));
    s.advance(500);
    g.shot(s, std::to_string(number++) + "_eleven_lights");
    put(my.openArr, kLightClueEntry, 0);
    enter("f4");
    for (int k : kLightOrder) {
      tap(stage, at(stage, "board.Symbol435_946.m" + std::to_string(k)));
      s.advance(500);
    }
    s.advance(1000);
    g.shot(s, std::to_string(number++) + "_eleven_lights_solved");
    // the clue views, each on its clue
    for (const ViewShot& v : {ViewShot{"58_clue_five_piece_swap", "f5", &MyVarFields::MArr6, 3},
                              ViewShot{"59_clue_triangle_swap", "f1", &MyVarFields::MArr2, 9},
                              ViewShot{"60_clue_five_dials", "f10", &MyVarFields::MArr10, 1},
                              ViewShot{"61_clue_four_dials", "f1", &MyVarFields::MArr2, 3}})
      shootView(g, s, v);
  }
  {
    // The clues that are no view of their own puzzle, in a game where nothing is solved yet: the hall's
    // two pictures, the lid of the button box before it opens, and item 25's close-up.
    MemoryPlatform doubles;
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    Stage& stage = s.stage();
    enterFirstRoom(s);
    MyVar& my = s.myVar();
    for (const ViewShot& v : {ViewShot{"67_clue_white_place", "main", &MyVarFields::MArr1, 16},
                              ViewShot{"68_clue_hall_note", "main", &MyVarFields::MArr1, 17},
                              ViewShot{"72_clue_button_lid", "main", &MyVarFields::MArr1, 10},
                              ViewShot{"73_white_places", "f3", &MyVarFields::MArr8, 3}})
      shootView(g, s, v);
    my.MArr1 = {"", 4, 6, 13, 14, 15, 16, 17, 20};
    enterAfresh(s, "main");
    my.array = {25};
    s.inventory().loopFun();
    s.advance(500);
    tap(stage, at(stage, "pannals.content.md25"));
    s.advance(500);
    g.shot(s, "69_clue_star_chart");
  }
  {
    // A later launch with a saved game offers to continue.
    MemoryPlatform doubles;
    doubles.memoryStores.open("morvath31kel").write("lastFrame", 5);
    g.bannersOf(doubles.adService);
    Session s(doubles.platform(), gameLibrary());
    waitForPlayPage(s);
    g.shot(s, "18_play_page_continue");
  }
  if (checkText) everyView(g);
  houseScreens(g);
  bool moving = true;
  if (!checkText) movingPictures(out, moving);
  return g.ok() && moving ? 0 : 1;
}

}  // namespace
}  // namespace er

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: er_gallery OUT_DIR | er_gallery --check-text\n";
    return 2;
  }
  std::string arg = argv[1];
  return arg == "--check-text" ? er::run({}, true) : er::run(arg, false);
}
