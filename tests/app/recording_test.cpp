// A game recorded as it is played is a driver script that replays it and checks itself: played through
// the driver with --record, every recording replays to the same state; changed by one tap it fails at a
// state check; started on a saved game it carries the save; killed and continued it still passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop_recording.h"
#include "app/driver/clip_path.h"
#include "app/driver/scratch_folder.h"
#include "app/explore/killed_replay.h"
#include "app/explore/playthrough.h"
#include "app/game_documents.h"
#include "app/recorder/recorder.h"
#include "tests/app/driver_harness.h"

namespace er {
namespace {

using testing::kInFirstRoom;
using testing::runScript;

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Plays `script` with the first launch recorded; returns the recording.
std::string record(const std::string& script, const std::filesystem::path& dataFolder = {}) {
  ScratchFolder scratch;
  std::filesystem::path file = scratch.path() / "recording.er";
  {
    Driver driver({.dataFolder = dataFolder, .record = file.string()});
    testing::ScriptRun played = runScript(driver, script);
    EXPECT_EQ(played.exit, 0) << played.err;
  }
  return readFile(file);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// In the first room: the view of the fuel, its piece taken, then the use of the key by the note.
const std::string kTakeAndUse = std::string(kInFirstRoom) +
                                "tap board.d16\n"
                                "tap board.m16.Symbol66_257.pt3\n"
                                "wait-until gate == open 2000\n"
                                "tap board.m16.Down_btn\n"
                                "tap board.d15\n"
                                "tap board.m15.Symbol404_345.pt2\n"
                                "wait-until gate == open 2000\n"
                                "select 62\n"
                                "tap board.m15.Symbol67copy2_212.mc1\n"
                                "wait-until gate == open 2000\n";

struct RecordedPlay {
  const char* name;
  std::string script;
  std::vector<std::string> lines;  // each must be in the recording
};

class RecordedPlays : public ::testing::TestWithParam<RecordedPlay> {};

TEST_P(RecordedPlays, ReplayPassesItsOwnChecks) {
  const RecordedPlay& p = GetParam();
  std::string recording = record(p.script);
  for (const std::string& line : p.lines)
    EXPECT_NE(recording.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << recording;
  EXPECT_NE(recording.find("\nexpect root.label == "), std::string::npos) << recording;
  testing::ScriptRun replay = runScript(recording);
  EXPECT_EQ(replay.exit, 0) << replay.err << "\n" << recording;
}

INSTANTIATE_TEST_SUITE_P(
    Recording, RecordedPlays,
    ::testing::Values(
        RecordedPlay{"TakeAndUse", kTakeAndUse, {"tap-at 400 302", "service banner arrives"}},
        RecordedPlay{"PressHeldOverFrames",
                     std::string(kInFirstRoom) + "press board.d16\nwait 200\nrelease board.d16\n",
                     {"pointer down 261 86", "wait 200", "pointer up 261 86"}},
        RecordedPlay{"DeviceAndNetwork",
                     std::string(kInFirstRoom) +
                         "tap board.d16\nback\nwait 500\nbackground\nwait 3000\nforeground\nnetwork off\n"
                         "wait 2000\nnetwork on\nwait 1000\n",
                     {"back", "background", "foreground", "network off", "network on"}},
        RecordedPlay{"ServicesAnsweredByTheScript",
                     std::string("service ads answers off\n") + kInFirstRoom +
                         "wait 100\nservice banner fails\nwait 100\nservice interstitial arrives\n",
                     {"service banner fails", "service interstitial arrives"}},
        RecordedPlay{"NoAdvertisementsAfterARelaunch",
                     "service ads unsupported\nservice video unsupported\nkill\nrelaunch\n" + kTakeAndUse,
                     {"service ads unsupported", "service video unsupported"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recording, WithoutOneTapTheReplayFailsAtAStateCheck) {
  std::vector<std::string> lines = linesOf(record(kTakeAndUse));
  // The fourth touch is the take (play, next and the view's button come first).
  int touches = 0;
  std::string cut;
  for (const std::string& line : lines) {
    if (line.starts_with("tap-at ") && ++touches == 4) continue;
    cut += line + "\n";
  }
  ASSERT_GE(touches, 4);
  testing::ScriptRun replay = runScript(cut);
  EXPECT_EQ(replay.exit, 1);
  EXPECT_NE(replay.err.find(": expect MyVar."), std::string::npos) << replay.err;
}

TEST(Recording, StartedOnASavedGameReplaysOnAnEmptyFolder) {
  ScratchFolder data;
  testing::ScriptRun first = runScript(kTakeAndUse + "quit\n", {.dataFolder = data.path()});
  ASSERT_EQ(first.exit, 0) << first.err;
  std::string recording = record(
      "wait-until root.label == \"playpage\" 20000\ntap loadbtn\nexpect root.label == \"main\"\n"
      "tap board.m15.Down_btn\ntap board.d14\ntap board.m14.box.Symbol262_241.pt2\n"
      "wait-until gate == open 2000\n",
      data.path());
  EXPECT_NE(recording.find("\nstore-seed {"), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nexpect MyVar.HitArr == "), std::string::npos);
  testing::ScriptRun replay = runScript(recording);  // a fresh temporary folder
  EXPECT_EQ(replay.exit, 0) << replay.err << "\n" << recording;
}

TEST(Recording, KilledAndContinuedEveryFewStepsItStillPasses) {
  std::vector<std::string> lines = linesOf(record(kTakeAndUse));
  std::ostringstream out, err;
  EXPECT_EQ(explore::replayWithKills(lines, 3, out, err), 0) << err.str();
}

// The explorer's scripts and recordings are one language: a run of the explorer, sent to the background,
// killed and continued on the way, played again with --record gives a recording of its last launch.
TEST(Recording, AnExplorerRunRecordedReplaysAndBearsKills) {
  explore::RunSettings settings;
  settings.seed = 5;
  settings.maxActions = 200;
  explore::RunReport run = explore::playthrough(settings);
  ASSERT_FALSE(run.script.empty());
  std::string recording = record(explore::replayScript(run));
  testing::ScriptRun replay = runScript(recording);
  EXPECT_EQ(replay.exit, 0) << replay.err << "\n" << recording;
  std::ostringstream out, err;
  EXPECT_EQ(explore::replayWithKills(linesOf(recording), 10, out, err), 0) << err.str();
}

TEST(Recording, ADiskThatRefusesStopsTheRecordingWithOneLineAndTheGamePlaysOn) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ::testing::internal::CaptureStderr();
  testing::ScriptRun played =
      runScript(kTakeAndUse + "expect MyVar.HitArr[62] == 0\n", {.record = "/dev/full"});
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(said, "elevenrooms: the recording stopped: /dev/full could not be written\n");
}

// The window's host in miniature: the doubles in place of the house, the recorder between them and the
// game as the window puts it, and taps handed over as the window's loop hands them.
class WindowLikeHost : public ::testing::Test {
 protected:
  WindowLikeHost() : stores(data.path()), doubles(&stores) {
    doubles.sound.setAssets(soundNames());
    recording = std::make_unique<DesktopRecording>(doubles.platform(), "", data.path());
    session = std::make_unique<Session>(recording->platform(), gameLibrary());
    recording->play().attach(*session);
  }
  ~WindowLikeHost() override {
    session.reset();
    recording.reset();
  }
  void advance(int64_t ms) {
    for (int64_t i = 0; i < ms; i += 10) {
      session->stage().advance(10);
      doubles.deliverServiceEvents();
    }
  }
  void tap(const std::string& path) {
    Stage& stage = session->stage();
    Clip* c = findClip(stage.root(), path).clip;
    ASSERT_NE(c, nullptr) << path;
    Rect r = stage.stageBounds(*c);
    double x = r.x + r.w / 2, y = r.y + r.h / 2;
    using P = HostInputObserver::Pointer;
    recording->play().recorder().pointer(P::Down, x, y);
    stage.pointerDown(x, y);
    recording->play().recorder().pointer(P::Up, x, y);
    stage.pointerUp(x, y);
    doubles.deliverServiceEvents();
  }
  ScratchFolder data;
  FileStoreProvider stores;
  MemoryPlatform doubles;
  std::unique_ptr<DesktopRecording> recording;
  std::unique_ptr<Session> session;
};

TEST_F(WindowLikeHost, ReportingAProblemWritesOneFileThatReplaysToThatMoment) {
  advance(14000);
  ASSERT_EQ(session->stage().root().currentLabel(), "playpage");
  tap("play_btn");
  tap("next_btn");
  advance(500);
  tap("board.d16");
  advance(300);
  tap("menubtn");
  tap("menubg.reportBtn");
  const std::string note = session->stage().root().get("menubg").get("reportNote").text;
  const std::string said = "Saved for a report: ";
  ASSERT_TRUE(note.starts_with(said)) << note;
  std::filesystem::path file = note.substr(said.size());
  EXPECT_EQ(file.parent_path(), data.path());
  std::string report = readFile(file);
  EXPECT_NE(report.find("\nexpect Ads.gametimePause == true\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\n# the save as it stands: {"), std::string::npos) << report;
  testing::ScriptRun replay = runScript(report);
  EXPECT_EQ(replay.exit, 0) << replay.err << "\n" << report;
}

TEST_F(WindowLikeHost, TheBackKeyOnTheHousesOwnScreenIsLeftToThatScreensEvent) {
  advance(14000);
  tap("play_btn");
  tap("next_btn");
  Stage& stage = session->stage();
  ClipPtr card = stage.create("HouseInterstitial", "interstitial");
  ASSERT_NE(card, nullptr);
  stage.overlay().addChild(card);
  doubles.lifecycle.key(kBackKey);
  card->removeFromParent();
  doubles.lifecycle.key(kBackKey);
  const std::string& text = recording->play().recorder().text();
  size_t onCard = text.find("\n# back, on the house's screen\n");
  ASSERT_NE(onCard, std::string::npos) << text;
  EXPECT_NE(text.find("\nback\n", onCard), std::string::npos) << text;
}

TEST(ProblemReport, WhereNoRecordingIsKeptTheMenuSaysSo) {
  Driver driver;
  testing::ScriptRun played = runScript(driver, std::string(kInFirstRoom) +
                                                    "tap menubtn\ntap menubg.reportBtn\n"
                                                    "expect menubg.reportNote.text != \"\"\n"
                                                    "expect menubg.saveRecBtn.visible == false\n");
  EXPECT_EQ(played.exit, 0) << played.err;
}

// The timing rules on a bare stage: what lands between which frame ticks.
class RecorderTiming : public ::testing::Test {
 protected:
  RecorderTiming() : stage(gameLibrary()) { recorder.attach(stage); }
  std::string body() const { return recorder.text(); }
  Stage stage;
  Recorder recorder;
};

TEST_F(RecorderTiming, APressAndReleaseInOneFrameIsOneTapAndOthersAreSplit) {
  using P = HostInputObserver::Pointer;
  stage.advance(50);
  recorder.pointer(P::Down, 10, 20);
  recorder.pointer(P::Up, 10, 20);
  recorder.pointer(P::Down, 10.25, 20);
  stage.advance(40);
  recorder.pointer(P::Move, 11, 20);
  recorder.pointer(P::Move, 12, 20);  // the same frame: only the last is kept
  stage.advance(34);
  recorder.pointer(P::Move, 13, 21);
  recorder.pointer(P::Up, 13, 21);
  EXPECT_EQ(body(),
            "wait 50\ntap-at 10 20\npointer down 10.25 20\nwait 40\npointer move 12 20\nwait 34\n"
            "pointer move 13 21\npointer up 13 21\n");
}

TEST_F(RecorderTiming, AnAnswerBeforeTheFrameTickOfItsMillisecondLandsOneEarlier) {
  // Frame tick 3 falls at 100 ms and tick 6 at 200: a timer due then runs before the tick; the host's
  // input comes between steps of the clock, after the ticks of its time.
  stage.setTimeout(100, [this] { recorder.command("service banner arrives"); });
  stage.advance(150);
  stage.advance(50);
  recorder.command("background");
  EXPECT_EQ(body(), "wait 99\nservice banner arrives\nwait 101\nbackground\n");
}

TEST_F(RecorderTiming, NumbersAreWrittenSoTheyReadBackExactly) {
  for (double v : {0.0, 1.0 / 3, 503.6, -100000.0, 1e-7})
    EXPECT_EQ(std::strtod(exactNumber(v).c_str(), nullptr), v) << exactNumber(v);
}

}  // namespace
}  // namespace er
