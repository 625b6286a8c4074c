#pragma once
#include <string>

namespace er {

// Where the desktop keeps saves: $XDG_DATA_HOME/<appFolder>/, else $HOME/.local/share/<appFolder>/,
// the folder's name given by the app. Ends with a slash. Relative or empty variables are ignored, as the XDG
// rules ask.
std::string defaultDataFolder(const std::string& appFolder);

}  // namespace er
