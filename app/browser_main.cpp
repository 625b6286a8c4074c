// The game in a browser page: the browser backends and their main loop, one session, and, in the test
// mode, the page's debug hook that speaks the driver's documents and clip paths.
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/driver/clip_path.h"
#include "app/game_documents.h"
#include "app/game_name.h"
#include "app/recorder/play_recording.h"
#include "app/session.h"
#include "runtime/backends/browser/browser_files.h"
#include "runtime/backends/browser/browser_loop.h"
#include "runtime/backends/browser/browser_platform.h"
#include "runtime/backends/file/value_json.h"
#include "runtime/backends/message_name.h"
#include "services/build_settings.h"
#include "services/house/house_services.h"
#include "shell/context.h"

namespace er {

namespace {

constexpr const char* kCanvas = "#canvas";

// `?ads=0` in the page's address leaves the advertisements out, `?speech=1` turns speech on from the
// start, and `?test=1` gives the page its debug hook; nothing else of the address is read.
// clang-format off
EM_JS(int, er_page_wants_ads, (), {
  return new URLSearchParams(window.location.search).get('ads') === '0' ? 0 : 1;
});
EM_JS(int, er_page_wants_speech, (), {
  return new URLSearchParams(window.location.search).get('speech') === '1' ? 1 : 0;
});
// `?record=1`: the menu offers the recording on its own, and the page keeps the last one across a reload.
EM_JS(int, er_page_records, (), {
  return new URLSearchParams(window.location.search).get('record') === '1' ? 1 : 0;
});
// clang-format on

// The localStorage item that holds the last recording of a `?record=1` page.
const std::string kLastRecording = std::string(kGameName) + "/last-recording";

// The page's recording of the game, kept in memory: "Report a problem" downloads it with the save, and
// on a recording page "Save recording" downloads it too.
class BrowserRecording : public ProblemReport {
 public:
  BrowserRecording(const Platform& host, bool offered)
      : offered_(offered), play_(host, "Eleven Rooms, a game played in the browser") {}

  Platform platform() {
    Platform p = play_.platform();
    p.problemReport = this;
    return p;
  }
  PlayRecording& play() { return play_; }
  // The page is going away: a recording page keeps the recording as it stands.
  void keep() {
    if (offered_) keepText(kLastRecording, play_.report());
  }

  bool savesRecording() const override { return offered_; }
  void saveRecording() override { downloadText(std::string(kGameName) + "-recording-", play_.report()); }
  std::string reportProblem() override {
    return "Downloaded " + downloadText(std::string(kGameName) + "-problem-", play_.report()) +
           ": send it to us.";
  }

 private:
  bool offered_;
  PlayRecording play_;
};

class BrowserApp {
 public:
  BrowserApp()
      : platform_(soundRecipes(), {std::begin(kOutsideAddresses), std::end(kOutsideAddresses)},
                  std::string(kGameName) + "/"),
        house_(platform_.stores, platform_.web, platform_.network, kRatingUrl),
        loop_(platform_, kCanvas, kGameName),
        recording_(house_.platform(platform_.platform(), er_page_wants_ads() != 0), er_page_records() != 0),
        session_(std::make_unique<Session>(recording_.platform(), gameLibrary())) {
    house_.attach(session_->stage());
    recording_.play().attach(*session_);
    loop_.observe(&recording_.play().recorder());
    // Play by keys: the focus follows every step of the clock, before the page draws.
    loop_.onKeyPress = [this](const KeyPress& press) { session_->context().keys().key(press); };
    loop_.afterStep = [this] { session_->context().keys().follow(); };
    session_->context().narration().setOn(er_page_wants_speech() != 0);
    loop_.run(session_->stage(), [this] { end(); });
  }

  // The page is going away: what the game holds reaches localStorage, as when the desktop window closes.
  void pageHide() {
    if (!session_) return;
    session_->flushStore();
    recording_.keep();
  }

  std::string stateJson() { return session_ ? er::stateJson(*session_).dump() : "null"; }
  std::string treeText() { return session_ ? treeJson(session_->stage().root()).dump() : "null"; }
  // The stage rectangle a driver's `tap PATH` aims at the centre of; null for no such clip. A path
  // starting with "overlay." names what the house services show over the stage.
  std::string boundsText(const std::string& path) {
    if (!session_) return "null";
    Stage& stage = session_->stage();
    const std::string over = "overlay.";
    Clip* clip = nullptr;
    if (path.starts_with(over)) {
      if (stage.hasOverlay()) clip = findClip(stage.overlay(), path.substr(over.size())).clip;
    } else {
      clip = findClip(stage.root(), path).clip;
    }
    if (!clip) return "null";
    Rect r = stage.stageBounds(*clip);
    return Json{{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}.dump();
  }
  // The path of the clip the keys have focused, as the driver's `focus` reads it; null for none.
  std::string focusText() {
    const Clip* f = session_ ? session_->context().keys().focused() : nullptr;
    return f ? Json(tapPathOf(*f)).dump() : "null";
  }

 private:
  // The game asked to exit: it leaves the front, then ends normally.
  void end() {
    platform_.lifecycle.setInFront(false);
    pageHide();
    house_.detach();
    session_.reset();
  }

  BrowserPlatform platform_;
  HouseServices house_;
  BrowserLoop loop_;
  BrowserRecording recording_;
  std::unique_ptr<Session> session_;
};

BrowserApp* app = nullptr;
bool testMode = false;  // the page was opened with ?test=1: the debug hook answers

}  // namespace
}  // namespace er

extern "C" {
// The debug hook's side in C++: JSON text that lives until the next call; "null" outside the test mode.
EMSCRIPTEN_KEEPALIVE const char* er_hook_state() {
  static std::string text;
  text = er::app && er::testMode ? er::app->stateJson() : "null";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* er_hook_tree() {
  static std::string text;
  text = er::app && er::testMode ? er::app->treeText() : "null";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* er_hook_bounds(const char* path) {
  static std::string text;
  text = er::app && er::testMode ? er::app->boundsText(path) : "null";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* er_hook_focus() {
  static std::string text;
  text = er::app && er::testMode ? er::app->focusText() : "null";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE void er_app_page_hide() {
  if (er::app) er::app->pageHide();
}
}

// The page's debug hook, only in the test mode: window[kGameName] (window.elevenrooms) with state() and
// tree(), the driver's `dump state` and `dump tree` documents, bounds(path), the stage rectangle of a
// clip named as in driver scripts, and focus(), the path of what the keys have focused. The loop adds its
// own members.
// clang-format off
EM_JS(void, er_install_hook, (const char* hook), {
  const name = UTF8ToString(hook);
  window[name] = Object.assign(window[name] || {}, {
    state: function() { return JSON.parse(UTF8ToString(_er_hook_state())); },
    tree: function() { return JSON.parse(UTF8ToString(_er_hook_tree())); },
    focus: function() { return JSON.parse(UTF8ToString(_er_hook_focus())); },
    bounds: function(path) {
      const text = allocateUTF8(String(path));
      try {
        return JSON.parse(UTF8ToString(_er_hook_bounds(text)));
      } finally {
        _free(text);
      }
    }
  });
});
EM_JS(int, er_page_in_test_mode, (), {
  return new URLSearchParams(window.location.search).get('test') === '1' ? 1 : 0;
});
EM_JS(void, er_listen_page_hide, (), {
  window.addEventListener('pagehide', function() { _er_app_page_hide(); });
});
// clang-format on

int main() {
  er::setMessageName(er::kGameName);
  er::testMode = er_page_in_test_mode() != 0;
  if (er::testMode) er_install_hook(er::kGameName);
  er_listen_page_hide();
  er::app = new er::BrowserApp();  // lives as long as the page
  return 0;
}
