#pragma once
// Text the page hands the player as a downloaded file, and text it keeps in localStorage across a reload.
#include <string>

namespace er {

// The browser saves `text` as a file named `prefix` + the time + `.er`; returns the file's name.
std::string downloadText(const std::string& prefix, const std::string& text);
// localStorage item `key` set to `text`; false when the browser refused (private modes, the quota).
bool keepText(const std::string& key, const std::string& text);

}  // namespace er
