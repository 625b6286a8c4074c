#pragma once
#include <string>

namespace er {

// Where the desktop keeps saves: $XDG_DATA_HOME/elevenrooms/, else $HOME/.local/share/elevenrooms/.
// Ends with a slash. Relative or empty variables are ignored, as the XDG rules ask.
std::string defaultDataFolder();

}  // namespace er
