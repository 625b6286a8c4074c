/*
 * Checks which folder defaultDataFolder picks from the environment: an absolute XDG_DATA_HOME,
 * else .local/share under HOME, with one slash between the parts whether or not the variable ends
 * in one.
 */
#include "runtime/backends/file/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace er {
namespace {

// Sets or unsets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied, because the pointer getenv returns may not outlive the setenv below; an unset
    // variable leaves old_ empty, so the destructor unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StoreDataFolderTest, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/elevenrooms/"},
      {"/xdg/data/", "/home/p", "/xdg/data/elevenrooms/"},
      {nullptr, "/home/p", "/home/p/.local/share/elevenrooms/"},
      {"", "/home/p/", "/home/p/.local/share/elevenrooms/"},
      {"relative/data", "/home/p", "/home/p/.local/share/elevenrooms/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(defaultDataFolder("elevenrooms"), c.expected);
  }
}

}  // namespace
}  // namespace er
