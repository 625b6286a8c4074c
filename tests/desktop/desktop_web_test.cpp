/*
 * Checks which addresses the desktop web opener passes on to the system. Most tests hand it a
 * launcher of their own, so they can see what would be opened without starting a browser; the last
 * one calls the real system path.
 */
#include "runtime/backends/desktop/desktop_web.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "services/build_settings.h"

namespace er {
namespace {

// An address must match an allowed one in full: the walkthrough address with a tail added, or cut
// to its first 20 characters, is refused and never reaches the launcher.
TEST(DesktopWebOpenerTest, OpensOnlyTheBuildsOwnWebAddresses) {
  struct Case {
    std::string address;
    bool opens;
  } cases[] = {
      {kWalkthroughUrl, true},
      {kPrivacyUrl, true},
      {"ftp://elevenrooms.example/walkthrough", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"http://elsewhere.example/", false},
      {std::string(kWalkthroughUrl) + "/../other", false},
      {std::string(kWalkthroughUrl).substr(0, 20), false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> launched;
    DesktopWebOpener web({kWalkthroughUrl, kPrivacyUrl}, [&](const std::string& a) {
      launched.push_back(a);
      return true;
    });
    EXPECT_EQ(web.open(c.address), c.opens) << c.address;
    EXPECT_EQ(launched, c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{})
        << c.address;
  }
}

// Being on the list is not enough, since the scheme is checked too.
TEST(DesktopWebOpenerTest, AnAllowedAddressThatIsNotOnTheWebStillStaysShut) {
  int launches = 0;
  DesktopWebOpener web({"file:///home/player/notes.txt", "mailto:help@elevenrooms.example"},
                       [&](const std::string&) { return ++launches, true; });
  EXPECT_FALSE(web.open("file:///home/player/notes.txt"));
  EXPECT_FALSE(web.open("mailto:help@elevenrooms.example"));
  EXPECT_EQ(launches, 0);
}

TEST(DesktopWebOpenerTest, ReportsASystemThatCouldNotOpenTheAddress) {
  DesktopWebOpener web({kPrivacyUrl}, [](const std::string&) { return false; });
  EXPECT_FALSE(web.open(kPrivacyUrl));
}

// The system's opener is xdg-open, found on PATH; where there is none the address stays shut, said once.
TEST(DesktopWebOpenerTest, WithoutXdgOpenTheSystemOpensNothing) {
  // PATH is copied into a string because setenv may invalidate the pointer from getenv, and it is
  // put back before the check so later tests find it.
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  bool opened = DesktopWebOpener::openWithSystem(kPrivacyUrl);
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace er
