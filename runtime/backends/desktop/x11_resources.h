#pragma once
// What the window holds of the X server, shared by its drawing (x11_window.cpp) and its events
// (x11_events.cpp); only those two include it.
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <cairo.h>

#include <bitset>

#include "runtime/backends/desktop/x11_window.h"

namespace er {

struct X11Window::X {
  Display* d = nullptr;
  Window win = 0;
  GC gc = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  Colormap colormap = 0;  // the window's own, when its visual is not the screen's default
  Atom wmProtocols = 0, wmDelete = 0, wmState = 0, netWmState = 0, netWmStateHidden = 0;
  bool shm = false;  // the display takes pixels through shared memory
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  unsigned char* ownPixels = nullptr;  // the image's pixels when not shared
  cairo_surface_t* target = nullptr;   // Cairo drawing on the image's pixels
  Cursor hand = 0;
  std::bitset<256> keysDown;  // by keycode: a press of a key already down is its repeat
  bool detectableRepeat = false;
  bool iconic = false;
};

}  // namespace er
