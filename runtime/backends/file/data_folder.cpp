/*
 * Builds the save folder's path from the environment, falling back from XDG_DATA_HOME to the home
 * folder; it creates no folder.
 */
#include "runtime/backends/file/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace er {

namespace {

std::string absoluteVariable(const char* name) {
  const char* v = std::getenv(name);
  // Unset, empty and relative values all come back empty, so callers need one test.
  return (v && v[0] == '/') ? std::string(v) : std::string();
}

std::string homeFolder() {
  std::string home = absoluteVariable("HOME");
  if (!home.empty()) return home;
  // A session without HOME (a service, a stripped environment) still has a passwd entry.
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  // Last resort: the path is then relative to the working directory.
  return ".";
}

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

std::string defaultDataFolder(const std::string& appFolder) {
  std::string base = absoluteVariable("XDG_DATA_HOME");
  if (base.empty()) base = withSlash(homeFolder()) + ".local/share";
  // With only HOME=/home/a set, appFolder "g" gives /home/a/.local/share/g/.
  return withSlash(withSlash(base) + appFolder);
}

}  // namespace er
