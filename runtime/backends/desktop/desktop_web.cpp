#include "runtime/backends/desktop/desktop_web.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <thread>

#include "runtime/backends/message_name.h"

namespace er {
namespace {

bool isWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

DesktopWebOpener::DesktopWebOpener(std::vector<std::string> allowed, Launcher launch)
    : allowed_(std::move(allowed)), launch_(std::move(launch)) {}

bool DesktopWebOpener::open(const std::string& address) {
  bool allowed = std::find(allowed_.begin(), allowed_.end(), address) != allowed_.end();
  if (!allowed || !isWebAddress(address)) {
    std::cerr << messagePrefix() << "refused to open \"" << address
              << "\": not an address this build opens\n";
    return false;
  }
  return launch_(address);
}

bool DesktopWebOpener::openWithSystem(const std::string& address) {
  // The address is one argument of its own, never a shell's words: nothing in it is run or expanded.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t child = 0;
  if (int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, ::environ); failed != 0) {
    std::cerr << messagePrefix() << "cannot open " << address << ": cannot run xdg-open ("
              << std::strerror(failed) << ")\n";
    return false;
  }
  // xdg-open hands the address to the browser and ends; it is waited for off the game's thread, so that
  // no zombie stays behind.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace er
