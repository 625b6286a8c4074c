#include "runtime/backends/desktop/speechd_speech.h"

#include <dlfcn.h>
#include <speech-dispatcher/libspeechd.h>

#include <cstdlib>
#include <iostream>

#include "runtime/backends/message_name.h"

namespace er {

// The calls keep the library's own types, so a changed signature fails the build, not the call.
struct SpeechdSpeech::Client {
  void* handle = nullptr;
  SPDConnection* connection = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
  decltype(&spd_close) close = nullptr;

  // The library stays loaded: its connection runs a thread of its own, and a failed open leaves what it
  // allocated to the process's end.
  ~Client() {
    if (connection) close(connection);
  }
  template <class F>
  F call(const char* name) const {
    return reinterpret_cast<F>(::dlsym(handle, name));
  }
};

SpeechdSpeech::SpeechdSpeech(std::string client, std::string library)
    : clientName_(std::move(client)), library_(std::move(library)) {}
SpeechdSpeech::~SpeechdSpeech() = default;

void SpeechdSpeech::fail(const std::string& why) {
  failed_ = true;
  client_.reset();
  std::cerr << messagePrefix() << "no speech (" << why << "); the game plays on without it\n";
}

// Connecting may start the service, which takes a moment: it happens at the first line, not at launch.
bool SpeechdSpeech::connect() {
  if (client_) return true;
  if (failed_) return false;
  client_ = std::make_unique<Client>();
  client_->handle = ::dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!client_->handle) {
    fail(std::string("speech-dispatcher's client library is missing: ") + ::dlerror());
    return false;
  }
  auto open = client_->call<decltype(&spd_open2)>("spd_open2");
  client_->say = client_->call<decltype(&spd_say)>("spd_say");
  client_->cancel = client_->call<decltype(&spd_cancel)>("spd_cancel");
  client_->close = client_->call<decltype(&spd_close)>("spd_close");
  if (!open || !client_->say || !client_->cancel || !client_->close) {
    fail(library_ + " lacks the calls of speech-dispatcher's client");
    return false;
  }
  // No address: the client's own default, or SPEECHD_ADDRESS; it starts the service if it may.
  char* error = nullptr;
  client_->connection = open(clientName_.c_str(), "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  std::string why = error ? error : "";
  std::free(error);
  if (!client_->connection) {
    fail("speech-dispatcher does not answer" + (why.empty() ? std::string() : ": " + why));
    return false;
  }
  return true;
}

void SpeechdSpeech::say(const std::string& line, bool interrupt) {
  if (line.empty() || !connect()) return;
  if (interrupt) client_->cancel(client_->connection);
  if (client_->say(client_->connection, SPD_TEXT, line.c_str()) < 0) fail("speech-dispatcher refused a line");
}

}  // namespace er
