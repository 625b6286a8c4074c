// Draws every screen of the game into a folder of PNGs, for the README and for review; the screens are the
// `shot` lines of a script (tools/gallery/screens.er unless --script names another).
// Usage: er_gallery OUT_DIR|--check-text [--script FILE]. --check-text draws nothing; on every screen it
// names each text that meets another text, runs over a picture or is too small, each tap target too small
// for a finger beside another, and each overlay picture over a control, and fails when there is one.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/driver/scratch_folder.h"
#include "app/session.h"
#include "content/board_table.h"
#include "runtime/backends/cairo/stage_png.h"
#include "runtime/backends/file/file_store.h"
#include "runtime/backends/memory/memory_platform.h"
#include "services/build_settings.h"
#include "services/house/house_ads.h"
#include "services/house/house_services.h"
#include "shell/ads.h"
#include "tools/gallery/gallery_script.h"
#include "tools/gallery/named_targets.h"
#include "tools/gallery/reading_exceptions.h"
#include "tools/gallery/tap_targets.h"
#include "tools/gallery/text_overlap.h"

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
// shows it, with the banner the game asks for. A sweep over the boards' table, so it stays code.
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

// The screens of the script, then the sweep over every view (the reading check only) and the house's own
// screens, which need the house services over the doubles (a platform the driver does not run on).
int run(const std::filesystem::path& out, bool checkText, const std::filesystem::path& scriptFile) {
  if (!checkText) std::filesystem::create_directories(out);
  Gallery g(out, checkText);
  std::ifstream script(scriptFile);
  if (!script) {
    std::cerr << "gallery: cannot read the script " << scriptFile.string() << "\n";
    return 1;
  }
  GalleryScript screens(out, checkText,
                        [&g](Session& s, const MemoryAdService& ads, const std::string& name) {
                          g.bannersOf(ads);
                          return g.shot(s, name);
                        });
  if (!screens.run(script, std::cerr)) return 1;
  if (checkText) everyView(g);
  houseScreens(g);
  return g.ok() ? 0 : 1;
}

}  // namespace
}  // namespace er

int main(int argc, char** argv) {
  std::filesystem::path script = ER_GALLERY_SCRIPT;
  if (argc == 4 && std::string(argv[2]) == "--script") script = argv[3];
  if (argc != 2 && argc != 4) {
    std::cerr << "usage: er_gallery OUT_DIR|--check-text [--script FILE]\n";
    return 2;
  }
  std::string arg = argv[1];
  return arg == "--check-text" ? er::run({}, true, script) : er::run(arg, false, script);
}
