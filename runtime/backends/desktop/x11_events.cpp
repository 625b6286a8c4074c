// The window's X events, sorted into what the game's loop takes (window_event.h), and its sleep.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>

#include "runtime/backends/desktop/loop_wake.h"
#include "runtime/backends/desktop/x11_resources.h"
#include "runtime/backends/desktop/x11_window.h"

namespace er {
namespace {

// The iconic state the window manager gives the window: WM_STATE (ICCCM) or _NET_WM_STATE_HIDDEN.
bool readIconic(Display* d, Window win, Atom wmState, Atom netWmState, Atom hidden) {
  bool iconic = false;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, win, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32 && count >= 1)
    iconic = reinterpret_cast<const long*>(data)[0] == IconicState;
  if (data) XFree(data), data = nullptr;
  if (XGetWindowProperty(d, win, netWmState, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    iconic = iconic || std::find(atoms, atoms + count, hidden) != atoms + count;
  }
  if (data) XFree(data);
  return iconic;
}

}  // namespace

bool X11Window::nextEvent(WindowEvent* out) {
  X& x = *x_;
  using K = WindowEvent::Kind;
  while (XPending(x.d) > 0) {
    XEvent ev;
    XNextEvent(x.d, &ev);
    *out = WindowEvent{};
    switch (ev.type) {
      case ClientMessage:
        if (ev.xclient.message_type == x.wmProtocols && Atom(ev.xclient.data.l[0]) == x.wmDelete) {
          out->kind = K::Close;
          return true;
        }
        break;
      case DestroyNotify:
        if (ev.xdestroywindow.window != x.win) break;
        out->kind = K::Close;
        return true;
      case ConfigureNotify:
        if (ev.xconfigure.window != x.win) break;
        if (ev.xconfigure.width == wantW_ && ev.xconfigure.height == wantH_) break;
        // The image of the new size is made at the next present; the old one goes then.
        wantW_ = ev.xconfigure.width, wantH_ = ev.xconfigure.height;
        needsDraw_ = true;
        out->kind = K::Resized, out->x = wantW_, out->y = wantH_;
        return true;
      case Expose:
        if (ev.xexpose.count > 0) break;  // more of the same exposure follow
        needsPresent_ = true;
        out->kind = K::Exposed;
        return true;
      case MapNotify:
        if (ev.xmap.window != x.win) break;
        mapped_ = true;
        needsPresent_ = true;
        out->kind = K::Shown;
        return true;
      case UnmapNotify:
        if (ev.xunmap.window != x.win) break;
        mapped_ = false;
        out->kind = K::Hidden;
        return true;
      case PropertyNotify: {
        if (ev.xproperty.atom != x.wmState && ev.xproperty.atom != x.netWmState) break;
        bool iconic = readIconic(x.d, x.win, x.wmState, x.netWmState, x.netWmStateHidden);
        if (iconic == x.iconic) break;
        x.iconic = iconic;
        out->kind = iconic ? K::Hidden : K::Shown;
        return true;
      }
      case FocusIn:
      case FocusOut:
        // A grab (a global hotkey), the pointer's focus and a child's are not the window's own.
        if (ev.xfocus.mode == NotifyGrab || ev.xfocus.mode == NotifyUngrab) break;
        if (ev.xfocus.detail == NotifyInferior || ev.xfocus.detail == NotifyPointer) break;
        out->kind = ev.type == FocusIn ? K::FocusGained : K::FocusLost;
        return true;
      case KeyPress:
      case KeyRelease: {
        unsigned code = ev.xkey.keycode & 0xff;
        if (ev.type == KeyRelease) {
          // Without detectable repeat the server sends a release and a press at once for each repeat:
          // the release is dropped, and the press counts as a repeat since the key is still down.
          if (!x.detectableRepeat && XEventsQueued(x.d, QueuedAfterReading) > 0) {
            XEvent next;
            XPeekEvent(x.d, &next);
            if (next.type == KeyPress && next.xkey.keycode == ev.xkey.keycode &&
                next.xkey.time - ev.xkey.time < 2)
              break;
          }
          x.keysDown.reset(code);
          out->kind = K::KeyUp;
        } else {
          out->kind = K::KeyDown;
          out->repeat = x.keysDown.test(code);
          x.keysDown.set(code);
        }
        out->keysym = XLookupKeysym(&ev.xkey, 0);
        out->shiftedKeysym = XLookupKeysym(&ev.xkey, 1);
        out->shift = (ev.xkey.state & ShiftMask) != 0;
        return true;
      }
      case ButtonPress:
      case ButtonRelease:
        out->kind = ev.type == ButtonPress ? K::PointerDown : K::PointerUp;
        out->button = int(ev.xbutton.button);
        out->x = ev.xbutton.x, out->y = ev.xbutton.y;
        return true;
      case MotionNotify:
        out->kind = K::PointerMove;
        out->x = ev.xmotion.x, out->y = ev.xmotion.y;
        out->leftHeld = (ev.xmotion.state & Button1Mask) != 0;
        return true;
      case MappingNotify:
        XRefreshKeyboardMapping(&ev.xmapping);
        break;
      default:
        break;
    }
  }
  return false;
}

void X11Window::wait(int timeoutMs) {
  Display* d = x_->d;
  XFlush(d);
  if (XQLength(d) > 0) return;  // already read off the connection: polling it would not see them
  pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {loopWakeFd(), POLLIN, 0}};
  int count = fds[1].fd >= 0 ? 2 : 1;
  if (poll(fds, nfds_t(count), std::max(0, timeoutMs)) > 0 && count == 2 && (fds[1].revents & POLLIN))
    drainLoopWake();
}

}  // namespace er
