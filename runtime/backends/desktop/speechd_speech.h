#pragma once
// Speech through speech-dispatcher, whose client library is loaded when the first line is said: a
// machine without it, or without a speech service that answers, plays on silent after one line on stderr.
#include <memory>
#include <string>

#include "runtime/speech.h"

namespace er {

class SpeechdSpeech : public Speech {
 public:
  // `client` is the name the service knows the game by; `library` the client library to load (a test
  // names one that does not exist).
  explicit SpeechdSpeech(std::string client, std::string library = "libspeechd.so.2");
  ~SpeechdSpeech() override;
  SpeechdSpeech(const SpeechdSpeech&) = delete;
  SpeechdSpeech& operator=(const SpeechdSpeech&) = delete;

  void say(const std::string& line, bool interrupt) override;
  // False once the library or the service failed; true before the first line and while it answers.
  bool available() const { return !failed_; }

 private:
  struct Client;  // the loaded library, its calls and the open connection
  bool connect();
  void fail(const std::string& why);

  std::string clientName_, library_;
  std::unique_ptr<Client> client_;
  bool failed_ = false;
};

}  // namespace er
