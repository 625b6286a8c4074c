/*
 * Wraps the host platform in a recording and writes problem reports from it. The constructor opens
 * the optional file and hands its sink to the play recording; platform() then returns the
 * recording's platform with this object set as its problem report, so requests made through it end
 * in reportProblem().
 */
#include "app/desktop_recording.h"

#include <ctime>
#include <fstream>
#include <iostream>

namespace er {

namespace {

std::string utcNow(const char* format) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  return std::strftime(buf, sizeof buf, format, &tm) ? buf : "";
}

// Null for an empty path. A file that fails to open is still returned, so the constructor tests
// opened() as well before it takes the sink.
std::unique_ptr<RecordingFile> openFile(const std::string& path) {
  if (path.empty()) return nullptr;
  auto file = std::make_unique<RecordingFile>(path);
  if (!file->opened()) std::cerr << "elevenrooms: cannot record into " << path << "; playing without\n";
  return file;
}

}  // namespace

std::string recordingTitle(const std::string& host) {
  return "Eleven Rooms, a game played " + host + ", recorded " + utcNow("%Y-%m-%d %H:%M:%S UTC");
}

DesktopRecording::DesktopRecording(const Platform& host, const std::string& file,
                                   std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)),
      file_(openFile(file)),
      play_(host, recordingTitle("in the window"),
            file_ && file_->opened() ? file_->sink() : Recorder::Sink{}, file) {}

Platform DesktopRecording::platform() {
  Platform p = play_.platform();
  p.problemReport = this;
  return p;
}

std::string DesktopRecording::reportProblem() {
  std::string text = play_.report();
  std::error_code ec;
  std::filesystem::create_directories(dataFolder_, ec);
  std::filesystem::path path = dataFolder_ / ("problem-" + utcNow("%Y%m%d-%H%M%S") + ".er");
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing before the test brings out write errors still held in the buffer. A folder that could
  // not be made also shows up here, since ec is not read.
  out.flush();
  if (!out) {
    std::cerr << "elevenrooms: cannot write the report " << path.string() << "\n";
    return "The report could not be written to " + path.string() + ".";
  }
  std::cerr << "elevenrooms: the report is in " << path.string() << "\n";
  return "Saved for a report: " + path.string();
}

}  // namespace er
