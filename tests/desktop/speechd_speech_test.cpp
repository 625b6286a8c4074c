// The desktop's speech where no speech service answers: one line on stderr, then silence, and the game
// plays on with speech switched on.
#include "runtime/backends/desktop/speechd_speech.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "app/session.h"
#include "runtime/backends/memory/memory_platform.h"
#include "shell/ads.h"

namespace er {
namespace {

// The search resumes one character past each hit, so a text with two "no speech" lines gives 2 and
// a text without one gives 0.
int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A socket nobody listens on: the client finds no service there and starts none.
class NoSpeechService : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string before setenv runs, because the pointer from getenv may go
    // stale once the variable changes. A null is kept apart from an empty value, so TearDown can
    // unset what was unset before.
    const char* was = ::getenv("SPEECHD_ADDRESS");
    saved_ = was ? std::optional<std::string>(was) : std::nullopt;
    ::setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/elevenrooms-speech.sock", 1);
  }
  void TearDown() override {
    if (saved_)
      ::setenv("SPEECHD_ADDRESS", saved_->c_str(), 1);
    else
      ::unsetenv("SPEECHD_ADDRESS");
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(NoSpeechService, AMissingLibraryOrServiceIsToldOnceAndSaysNothing) {
  // The first name cannot be loaded. The second may load, depending on the machine, but then meets
  // the dead socket. Both ways must end in the same single message.
  for (const char* library : {"libspeechd-not-here.so.9", "libspeechd.so.2"}) {
    SCOPED_TRACE(library);
    SpeechdSpeech speech("elevenrooms-test", library);
    EXPECT_TRUE(speech.available());  // nothing is tried before the first line
    ::testing::internal::CaptureStderr();
    // Both lines are spoken inside one capture, so a count of 1 shows that the second adds no
    // message of its own.
    speech.say("Entrance hall", true);
    speech.say("Library", false);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(speech.available());
    EXPECT_EQ(occurrences(err, "no speech ("), 1) << err;
  }
}

// The centre is worked out once, before the press, so the release lands on the same point even if
// the press moves the clip.
void tap(Stage& stage, const Clip& c) {
  Rect r = stage.stageBounds(c);
  stage.pointerDown(r.x + r.w / 2, r.y + r.h / 2);
  stage.pointerUp(r.x + r.w / 2, r.y + r.h / 2);
}

TEST_F(NoSpeechService, TheGamePlaysOnWithSpeechOn) {
  MemoryPlatform doubles;
  SpeechdSpeech speech("elevenrooms-test");
  Platform host = doubles.platform();
  // The members are passed by position, so their order must follow Platform's; only the last one,
  // the speech, differs from the memory doubles.
  Platform platform{host.sound, host.stores, host.network, host.lifecycle, host.adService,
                    host.video, host.rating, host.web,     host.trace,     speech};
  ::testing::internal::CaptureStderr();
  Session session(platform, gameLibrary());
  session.context().narration().setOn(true);
  Stage& stage = session.stage();
  for (int ms = 0; ms < 20000 && stage.root().currentLabel() != "playpage"; ms += 100) session.advance(100);
  tap(stage, stage.root().get("play_btn"));
  tap(stage, stage.root().get("next_btn"));
  session.advance(1000);
  tap(stage, stage.root().get("Left_btn"));
  session.advance(1000);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(stage.root().currentLabel(), "f1");
  // The first test shows that speech counts as available until something is said, so false here
  // means the game did try to speak.
  EXPECT_FALSE(speech.available());
  EXPECT_EQ(occurrences(err, "no speech"), 1) << err;
}

}  // namespace
}  // namespace er
