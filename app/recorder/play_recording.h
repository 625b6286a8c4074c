#pragma once
// One game recorded from its launch to its end, for any host: the header read from the host's platform
// before the game opens its store, the platform the session runs on (the host's, with the recorder
// between), and the final state once the game has ended. The host hands its pointer input to recorder().
#include <string>
#include <vector>

#include "app/recorder/recorder.h"
#include "app/recorder/recording_platform.h"
#include "app/session.h"

namespace er {

class PlayRecording {
 public:
  // `title` is the recording's first comment; `sink` and `sinkName` as for Recorder.
  PlayRecording(const Platform& host, const std::string& title, Recorder::Sink sink = {},
                std::string sinkName = "");

  // What the session is made with.
  const Platform& platform() const { return platform_.platform(); }
  Recorder& recorder() { return recorder_; }
  // The session started: its clock times the input from now on.
  void attach(Session& session);
  // The game has ended (it has left the front and written its save): the state it reached, as
  // expectations, closes the recording. Once; nothing is recorded after it.
  void finish();
  // The recording so far, ending with the state now as expectations and the save as it stands, as a
  // comment: one file a player can send.
  std::string report();

 private:
  Recorder recorder_;
  RecordingPlatform platform_;
  Session* session_ = nullptr;
};

}  // namespace er
