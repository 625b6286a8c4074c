#pragma once
// The name the hosts know the game by: its data folder on the desktop, the start of the backends'
// messages, the browser's storage items and page hook. Saves kept under it must stay found, so it never
// changes.
namespace er {

inline constexpr char kGameName[] = "elevenrooms";

}  // namespace er
