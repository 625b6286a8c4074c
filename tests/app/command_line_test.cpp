/*
 * Checks the command line at two levels. One test hands argument lists straight to
 * parseCommandLine and compares the error it reports and, for accepted lists, the headless, demo
 * and ads flags. The other starts the built binary named by ER_BINARY through a shell and checks
 * its exit code and a piece of its output. Both walk a table, so a further combination of
 * arguments is covered by adding a row.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace er {
namespace {

// The three flags are compared just for rows the parser accepts; in a refused row they are
// fillers. Since ads defaults to true, the --no-ads row alone spells it out, as its last value.
struct ArgsCase {
  std::vector<const char*> args;
  const char* error;  // "" when the arguments are usable
  bool headless, demo;
  bool ads = true;
};

// Expected for three rows that break different parts of the rule: a script read from standard
// input, a step count of 0, and --window in place of --headless.
constexpr const char* kKillEvery =
    "--kill-every N needs --headless --script FILE and a number of steps above 0";

// Expected when --by-keys stands alone, comes with --demo, or sits beside --kill-every 5.
constexpr const char* kByKeys =
    "--by-keys needs --headless or --window with --script FILE|- (and no --kill-every)";

constexpr const char* kCrashLoss =
    "--crash-loss plays on its own; it takes --script FILE and no --headless, --window or --demo";
// The two options treat zero differently: --pace 0 is accepted beside --sample 3, while --sample 0
// is refused.
constexpr const char* kCrashLossNumbers =
    "--sample takes a whole number above 0 and --pace whole milliseconds";

TEST(CommandLine, AcceptsTheDocumentedFormsAndRefusesTheRest) {
  const ArgsCase cases[] = {
      {{}, "", false, false},
      {{"--headless", "--script", "-"}, "", true, false},
      {{"--headless", "--demo", "--data-dir", "/tmp/x"}, "", true, true},
      {{"--headless", "--script"}, "--script needs a value", false, false},
      {{"--data-dir"}, "--data-dir needs a value", false, false},
      {{"--headless"}, "--headless needs --script FILE|- or --demo", false, false},
      {{"--script", "a.er"}, "--script needs --headless or --window", false, false},
      {{"--window"}, "--window needs --script FILE|- or --demo", false, false},
      {{"--window", "--headless", "--demo"}, "--headless and --window exclude each other", false, false},
      {{"--window", "--script", "a.er"}, "", false, false},
      {{"--headless", "--demo", "--script", "a.er"}, "--script and --demo exclude each other", false, false},
      {{"--fast"}, "unknown argument \"--fast\"", false, false},
      {{"--no-ads", "--data-dir", "/tmp/x"}, "", false, false, false},
      {{"--headless", "--script", "a.er", "--kill-every", "20"}, "", true, false},
      {{"--headless", "--script", "-", "--kill-every", "20"}, kKillEvery, false, false},
      {{"--headless", "--script", "a.er", "--kill-every", "0"}, kKillEvery, false, false},
      {{"--window", "--script", "a.er", "--kill-every", "5"}, kKillEvery, false, false},
      {{"--crash-loss", "--script", "a.er", "--sample", "3", "--pace", "0"}, "", false, false},
      {{"--crash-loss"}, kCrashLoss, false, false},
      {{"--crash-loss", "--headless", "--script", "a.er"}, kCrashLoss, false, false},
      {{"--crash-loss", "--script", "-"}, kCrashLoss, false, false},
      {{"--crash-loss", "--script", "a.er", "--sample", "0"}, kCrashLossNumbers, false, false},
      {{"--crash-loss", "--script", "a.er", "--pace", "fast"}, kCrashLossNumbers, false, false},
      {{"--headless", "--script", "a.er", "--by-keys"}, "", true, false},
      {{"--by-keys"}, kByKeys, false, false},
      {{"--headless", "--demo", "--by-keys"}, kByKeys, false, false},
      {{"--headless", "--script", "a.er", "--kill-every", "5", "--by-keys"}, kByKeys, false, false},
      {{"--explore", "--from-save", "save.json"}, "", false, false},
      {{"--headless", "--script", "a.er", "--from-save", "save.json"},
       "--from-save needs --explore",
       false,
       false},
  };
  for (const ArgsCase& c : cases) {
    // The program name goes in front, as main would receive it, so a row without arguments still
    // passes a count of 1.
    std::vector<const char*> argv{"elevenrooms"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    CommandLine line = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    EXPECT_EQ(line.error, c.error) << shown;
    // A refused list is judged by its message alone.
    if (*c.error) continue;
    EXPECT_EQ(line.headless, c.headless) << shown;
    EXPECT_EQ(line.demo, c.demo) << shown;
    EXPECT_EQ(line.ads, c.ads) << shown;
  }
}

// The program itself: exit codes, and the demo when no window can open.
TEST(Program, ExitsWithTheDriverStatusOrTwoForUnusableArguments) {
  struct Run {
    std::string args;
    int exit;
    const char* output;  // a part of standard output and error together
  };
  const Run runs[] = {
      {"--bogus", 2, "usage: elevenrooms"},
      {"--help", 0, "usage: elevenrooms"},
      {"--headless --script /nonexistent/x.er", 2, "cannot read the script"},
      {"", 0, "No display found: playing the built-in demo headless instead."},
      {"--headless --script - < /dev/null", 0, ""},
  };
  for (const Run& r : runs) {
    // No display for any of these runs: the program must say so and fall back to the demo.
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(ER_BINARY) + " " + r.args + " 2>&1";
    // popen starts a shell, which is what makes the < /dev/null in a row and the 2>&1 work;
    // without the latter the pipe would miss what the program prints to standard error.
    FILE* p = ::popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string output;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    // Closing waits until the loop has read to the end, so the program is not cut off while still
    // writing. The result is a wait status, not the exit code itself, hence WEXITSTATUS below.
    int status = ::pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), r.exit) << r.args << "\n" << output;
    EXPECT_NE(output.find(r.output), std::string::npos) << r.args << "\n" << output;
  }
}

}  // namespace
}  // namespace er
