/*
 * Ties a recorder to one session, from the header to the state reached. finish writes that state
 * into the recording and closes it, while report adds it only to the text it returns, so play can
 * go on being recorded.
 */
#include "app/recorder/play_recording.h"

#include "app/recorder/recording_lines.h"

namespace er {

// platform_ is built on recorder_, so recorder_ must stay declared first in the class.
PlayRecording::PlayRecording(const Platform& host, const std::string& title, Recorder::Sink sink,
                             std::string sinkName)
    : recorder_(std::move(sink), std::move(sinkName)), platform_(host, recorder_) {
  for (const std::string& line : recordingHeader(host, title)) recorder_.note(line);
}

void PlayRecording::attach(Session& session) {
  session_ = &session;
  recorder_.attach(session.stage());
}

void PlayRecording::finish() {
  if (!session_) return;
  // The wait is written first so that the expectations run at the game's last moment; detach comes
  // last because the recorder drops every line after it.
  recorder_.catchUp();
  for (const std::string& line : finalStateLines(*session_)) recorder_.note(line);
  recorder_.detach();
  session_ = nullptr;
}

std::string PlayRecording::report() {
  if (!session_) return recorder_.text();
  recorder_.flushPending();
  std::string text = recorder_.text();
  if (std::string wait = recorder_.waitUntilNow(); !wait.empty()) text += wait + "\n";
  for (const std::string& line : finalStateLines(*session_)) text += line + "\n";
  std::string save = storeJson(session_->myVar().so());
  text += "# the save as it stands: " + (save.empty() ? std::string("nothing") : save) + "\n";
  return text;
}

}  // namespace er
