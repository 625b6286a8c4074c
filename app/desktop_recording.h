#pragma once
// The window's recording of the game: always kept in memory, so the menu's "Report a problem" can write
// it; with `--record FILE` also written to FILE line by line as it is played.
#include <filesystem>
#include <memory>
#include <string>

#include "app/recorder/play_recording.h"
#include "app/recorder/recording_file.h"
#include "runtime/problem_report.h"

namespace er {

class DesktopRecording : public ProblemReport {
 public:
  // `file` empty: in memory only. Reads the host's settings and save now, before the game starts.
  DesktopRecording(const Platform& host, const std::string& file, std::filesystem::path dataFolder);

  // The platform for the session, with this as its problem report.
  Platform platform();
  PlayRecording& play() { return play_; }

  bool savesRecording() const override { return false; }
  void saveRecording() override {}
  // Writes problem-DATE-TIME.er into the data folder; says where, or why it could not.
  std::string reportProblem() override;

 private:
  std::filesystem::path dataFolder_;
  std::unique_ptr<RecordingFile> file_;
  PlayRecording play_;
};

// A recording's first line: what played and when.
std::string recordingTitle(const std::string& host);

}  // namespace er
