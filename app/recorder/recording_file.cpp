/*
 * Writes text through C stdio and gives up the file at the first failed write or flush, after
 * which further writes return false.
 */
#include "app/recorder/recording_file.h"

namespace er {

RecordingFile::RecordingFile(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}

RecordingFile::~RecordingFile() {
  if (file_) std::fclose(file_);
}

bool RecordingFile::write(std::string_view text) {
  if (!file_) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
  if (!ok) {
    // Clearing the pointer below keeps the destructor from closing the file again.
    std::fclose(file_);
    file_ = nullptr;
  }
  return ok;
}

Recorder::Sink RecordingFile::sink() {
  return [this](std::string_view text) { return write(text); };
}

}  // namespace er
