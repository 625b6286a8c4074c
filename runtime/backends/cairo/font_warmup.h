#pragma once
// Fontconfig reads its whole configuration before the first text can be laid out, which takes tens of
// milliseconds. Asking for the font map early starts that reading on Pango's own thread, so it runs while
// the window opens instead of in front of the first frame.
namespace er {

// Call once on the thread that draws, as early as possible; harmless to call again.
void startLoadingFonts();

}  // namespace er
