#pragma once
// A recording's file: each line reaches the file as it is written (flushed at once, so a game killed at
// any moment leaves every line it played, checkpoints included). Any failure, opening included, makes
// the sink refuse; the recorder then stops with one line.
#include <cstdio>
#include <memory>
#include <string>

#include "app/recorder/recorder.h"

namespace er {

class RecordingFile {
 public:
  explicit RecordingFile(const std::string& path);
  ~RecordingFile();
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  bool opened() const { return file_ != nullptr; }
  // The recorder's sink; valid while this lives.
  Recorder::Sink sink();

 private:
  bool write(std::string_view text);
  std::FILE* file_;
};

}  // namespace er
