#pragma once
// ALSA prints its own lines on standard error when it finds no sound card, before SDL reports the
// failure that the game then states in one line of its own. This silences ALSA's, where ALSA is there.
namespace er {

// Call before SDL opens its audio subsystem. Does nothing where the ALSA library cannot be loaded.
void quietAlsaErrors();

}  // namespace er
