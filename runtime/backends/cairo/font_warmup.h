#pragma once
// Fontconfig reads its whole configuration before the first text can be laid out, which takes tens of
// milliseconds. Starting that reading on a thread of its own lets it run while the window opens instead
// of in front of the first frame.
namespace er {

// Call as early as possible; harmless to call again.
void startLoadingFonts();

}  // namespace er
