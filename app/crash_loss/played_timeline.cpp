/*
 * Plays a script once and notes what a kill at each moment would leave behind. A hook that the
 * driver calls as it plays appends progress states, versions of the save file and kill points,
 * which refer to each other by index. The loop over the script adds the state and the screen after
 * each finished line, and shares its line counter with the hook.
 */
#include "app/crash_loss/played_timeline.h"

#include <fstream>
#include <sstream>

#include "app/driver/driver.h"
#include "app/explore/actions.h"

namespace er::crashloss {

namespace {

// A file that cannot be opened reads as empty, so no checkpoint arises before the first save.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string screenOf(HeadlessApp& app) {
  Stage& stage = app.session().stage();
  std::string screen = stage.root().currentLabel();
  // A selection is no progress and is not saved, but the taps that follow it depend on it.
  if (Clip* pannals = stage.root().child("pannals"))
    if (Clip* content = pannals->child("content"))
      for (const ClipPtr& c : content->children())
        if (c->name().rfind("md", 0) == 0 && c->currentFrame() == 2) screen += "\nselected " + c->name();
  for (const explore::Control& c : explore::reachableControls(stage)) screen += "\n" + c.tapLine;
  return screen;
}

Timeline playTimeline(const std::vector<std::string>& lines, const std::vector<int>& numbers) {
  Timeline t;
  size_t line = 0;
  std::string onDisk;
  Driver* driver = nullptr;
  DriverOptions options;
  options.fileStore = true;  // what a kill leaves is what lies on disk
  // The presenter is the one hook the driver calls after every frame and every command.
  options.present = [&](Stage& stage) {
    // Null while the Driver is still being constructed.
    HeadlessApp* app = driver ? driver->app() : nullptr;
    if (!app) return;
    const MyVarFields& now = app->session().myVar();
    if (t.states.empty()) {
      t.states.push_back({stage.now(), now});
    } else {
      // Only the latest state is compared, so a return to earlier progress is a new entry.
      MyVarFields last = t.states.back().record;
      if (!sameProgress(now, last)) t.states.push_back({stage.now(), now});
    }
    const std::filesystem::path file = app->saveFile();
    if (t.saveFileName.empty()) t.saveFileName = file.filename().string();
    std::string text = fileText(file);
    // A save rewritten with the same bytes is no new checkpoint.
    if (text != onDisk) {
      onDisk = std::move(text);
      if (!onDisk.empty())
        t.checkpoints.push_back({onDisk, line, t.states.size() - 1, explore::savedRecord(*app)});
    }
    // Comes last, so that the point refers to the state and checkpoint just added; -1 means
    // nothing on disk.
    t.points.push_back(
        {stage.now(), line, t.states.size() - 1, onDisk.empty() ? -1 : int(t.checkpoints.size()) - 1});
  };
  Driver played(options);
  driver = &played;
  std::ostringstream out, err;
  played.setOutput(out, err);
  for (; line < lines.size(); ++line) {
    // A failed line gets no entry in lineEnds or lineScreens.
    if (!played.execute(lines[line], numbers[line])) {
      t.failure = err.str();
      break;
    }
    t.lineEnds.push_back(t.states.empty() ? 0 : t.states.size() - 1);
    t.lineScreens.push_back(played.app() ? screenOf(*played.app()) : std::string());
  }
  return t;
}

}  // namespace er::crashloss
