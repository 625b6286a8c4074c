// What recording the play costs: a frame tick of the first room with a tap handed over, as the window
// hands it, with the recorder off, keeping the recording in memory (the window always does, for a
// problem report), and also writing it line by line to a file (`--record`).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/recorder/play_recording.h"
#include "app/recorder/recording_file.h"
#include "bench/playing.h"

namespace er {
namespace {

enum Recording { kOff, kInMemory, kToFile };

struct RecordedPlaying {
  MemoryPlatform platform;
  std::unique_ptr<RecordingFile> file;
  std::unique_ptr<PlayRecording> recording;
  std::unique_ptr<Session> session;

  explicit RecordedPlaying(Recording how) {
    if (how == kToFile) file = std::make_unique<RecordingFile>("/dev/null");
    if (how != kOff)
      recording = std::make_unique<PlayRecording>(platform.platform(), "bench",
                                                  file ? file->sink() : Recorder::Sink{}, "/dev/null");
    session =
        std::make_unique<Session>(recording ? recording->platform() : platform.platform(), gameLibrary());
    if (recording) recording->attach(*session);
    Stage& s = session->stage();
    while (s.root().currentLabel() != "playpage") s.advance(100);
    benchTap(s, s.root().get("play_btn"));
    benchTap(s, s.root().get("next_btn"));
  }
  ~RecordedPlaying() { session.reset(); }

  // A tap where the room answers nothing (the title band), handed over as the window's loop does.
  void tapAndTick() {
    Stage& s = session->stage();
    using P = HostInputObserver::Pointer;
    HostInputObserver* seen = recording ? &recording->recorder() : nullptr;
    if (seen) seen->pointer(P::Down, 400, 8);
    s.pointerDown(400, 8);
    if (seen) seen->pointer(P::Up, 400, 8);
    s.pointerUp(400, 8);
    s.advance(34);
  }
};

void BM_FrameTickWithTap(benchmark::State& state) {
  RecordedPlaying game(static_cast<Recording>(state.range(0)));
  for (auto _ : state) game.tapAndTick();
}
BENCHMARK(BM_FrameTickWithTap)->ArgName("recording")->Arg(kOff)->Arg(kInMemory)->Arg(kToFile);

}  // namespace
}  // namespace er
