#pragma once
// What the desktop window reports to the main loop, in the window's own terms: the X events that matter
// to the game, already sorted out (a held key's repeats marked, the pointer in window pixels). No X
// header is needed to read or make one, so the lifecycle and the keys are tested without a display.
namespace er {

struct WindowEvent {
  enum class Kind {
    Close,        // the window manager's close (WM_DELETE_WINDOW), or the window destroyed
    Resized,      // the drawing area changed size: width and height in x, y
    Exposed,      // the screen lost the window's pixels and needs them again
    Hidden,       // unmapped: minimised (iconic) or withdrawn
    Shown,        // mapped again, or no longer iconic
    FocusLost,    // the keyboard focus went to another window
    FocusGained,  // and came back
    KeyDown,
    KeyUp,
    PointerMove,
    PointerDown,
    PointerUp,
  };
  Kind kind = Kind::Exposed;
  int x = 0, y = 0;          // pointer events: window pixels; Resized: the new size
  int button = 0;            // PointerDown and PointerUp: 1 left, 2 middle, 3 right, 4 and up the wheel
  bool leftHeld = false;     // PointerMove: the left button is down
  unsigned long keysym = 0;  // KeyDown and KeyUp: the key's X keysym at its first level (unshifted)
  unsigned long shiftedKeysym = 0;  // and at its second (shifted, or the keypad's with Num Lock)
  bool shift = false;               // shift was held
  bool repeat = false;              // KeyDown: the auto-repeat of a key already held
};

}  // namespace er
