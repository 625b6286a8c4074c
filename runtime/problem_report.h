#pragma once
// What the host keeps of the game being played, for the player to send when something went wrong: the
// recording so far (a driver script that replays it) and the save.
#include <string>

namespace er {

class ProblemReport {
 public:
  virtual ~ProblemReport() = default;
  // Whether the menu offers to save the recording on its own (the browser's recording page).
  virtual bool savesRecording() const = 0;
  // Hands the player the recording so far as a file.
  virtual void saveRecording() = 0;
  // Hands the player one file with the recording so far and the save; returns the line the menu shows
  // (where the file went, or why there is none).
  virtual std::string reportProblem() = 0;
};

}  // namespace er
