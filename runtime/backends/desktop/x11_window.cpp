#include "runtime/backends/desktop/x11_window.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <cairo.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/backends/desktop/loop_wake.h"
#include "runtime/backends/desktop/x11_resources.h"
#include "runtime/render.h"

namespace er {

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool buttonUnder(const Stage& stage, double x, double y) {
  for (const Clip* c = stage.hitTest(x, y); c; c = c->parent())
    if (c->buttonMode) return true;
  return false;
}

// The display's usable area: the window manager's work area where it gives one, else the whole screen.
void usableArea(Display* d, int screen, long area[4]) {
  area[0] = 0, area[1] = 0, area[2] = DisplayWidth(d, screen), area[3] = DisplayHeight(d, screen);
  Atom workArea = XInternAtom(d, "_NET_WORKAREA", True);
  if (workArea == None) return;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, RootWindow(d, screen), workArea, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 32 && count >= 4) {
    const long* v = reinterpret_cast<const long*>(data);
    if (v[2] > 0 && v[3] > 0) std::copy(v, v + 4, area);
  }
  if (data) XFree(data);
}

// A TrueColor visual whose pixels are Cairo's RGB24 words: red in bits 16 to 23, blue in 0 to 7.
bool cairoVisual(Display* d, int screen, Visual** visual, int* depth) {
  auto fits = [](const Visual* v) {
    return v->c_class == TrueColor && v->red_mask == 0xff0000 && v->green_mask == 0xff00 &&
           v->blue_mask == 0xff;
  };
  if (DefaultDepth(d, screen) == 24 && fits(DefaultVisual(d, screen))) {
    *visual = DefaultVisual(d, screen), *depth = 24;
    return true;
  }
  XVisualInfo info;
  if (XMatchVisualInfo(d, screen, 24, TrueColor, &info) && fits(info.visual)) {
    *visual = info.visual, *depth = 24;
    return true;
  }
  return false;
}

// Shared memory reaches only a server on this machine; ER_NO_SHM in the environment puts the pixels
// over the connection anyway (to try the remote display's way).
bool mayShareMemory(Display* d) {
  if (std::getenv("ER_NO_SHM")) return false;
  const char* name = DisplayString(d);
  bool local = name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0 || name[0] == '/');
  return local && XShmQueryExtension(d);
}

bool gXError = false;
int noteXError(Display*, XErrorEvent*) {
  gXError = true;
  return 0;
}

}  // namespace

std::unique_ptr<X11Display> X11Display::connect(std::string* error) {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    if (error) *error = "no display to open a window on";
    return nullptr;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    if (error) *error = std::string("no display to open a window on (cannot connect to ") + name + ")";
    return nullptr;
  }
  catchQuitSignals();
  return std::unique_ptr<X11Display>(new X11Display(d));
}

X11Display::~X11Display() { XCloseDisplay(static_cast<Display*>(display_)); }

std::unique_ptr<X11Window> X11Window::open(std::unique_ptr<X11Display> display, const std::string& title,
                                           double stageWidth, double stageHeight, std::string* error) {
  if (stageWidth <= 0 || stageHeight <= 0) stageWidth = 800, stageHeight = 480;
  auto x = std::make_unique<X>();
  Display* d = x->d = static_cast<Display*>(display->display_);
  int screen = DefaultScreen(d);
  if (!cairoVisual(d, screen, &x->visual, &x->depth)) {
    if (error) *error = "cannot draw in the window: the display has no 24-bit TrueColor visual";
    return nullptr;
  }
  Window root = RootWindow(d, screen);
  // The stage's size, or the largest size with its aspect that fits the display's usable area, centred.
  long area[4];
  usableArea(d, screen, area);
  double scale = std::min({1.0, area[2] / stageWidth, area[3] / stageHeight});
  int w = std::max(1, static_cast<int>(stageWidth * scale));
  int h = std::max(1, static_cast<int>(stageHeight * scale));
  int left = int(area[0] + (area[2] - w) / 2), top = int(area[1] + (area[3] - h) / 2);

  XSetWindowAttributes attributes{};
  unsigned long mask = CWBackPixmap | CWBorderPixel | CWEventMask;
  attributes.background_pixmap = None;  // the game paints every pixel: the server clears none first
  attributes.border_pixel = 0;
  attributes.event_mask = ExposureMask | StructureNotifyMask | PropertyChangeMask | FocusChangeMask |
                          KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                          PointerMotionMask;
  if (x->visual != DefaultVisual(d, screen)) {
    x->colormap = XCreateColormap(d, root, x->visual, AllocNone);
    attributes.colormap = x->colormap;
    mask |= CWColormap;
  }
  x->win = XCreateWindow(d, root, left, top, unsigned(w), unsigned(h), 0, x->depth, InputOutput, x->visual,
                         mask, &attributes);
  if (!x->win) {
    if (error) *error = "cannot create the window";
    return nullptr;
  }
  // The title as Latin-1 (WM_NAME) and as UTF-8 (_NET_WM_NAME), the class, the size hints and the close.
  XStoreName(d, x->win, title.c_str());
  XChangeProperty(d, x->win, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
  XClassHint classHint{const_cast<char*>("elevenrooms"), const_cast<char*>("elevenrooms")};
  XSetClassHint(d, x->win, &classHint);
  XSizeHints sizeHints{};
  sizeHints.flags = PPosition | PSize | PMinSize;
  sizeHints.x = left, sizeHints.y = top, sizeHints.width = w, sizeHints.height = h;
  sizeHints.min_width = 160, sizeHints.min_height = 96;
  XSetWMNormalHints(d, x->win, &sizeHints);
  XWMHints wmHints{};
  wmHints.flags = InputHint | StateHint;
  wmHints.input = True;
  wmHints.initial_state = NormalState;
  XSetWMHints(d, x->win, &wmHints);
  long pid = getpid();
  XChangeProperty(d, x->win, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  x->wmProtocols = XInternAtom(d, "WM_PROTOCOLS", False);
  x->wmDelete = XInternAtom(d, "WM_DELETE_WINDOW", False);
  x->wmState = XInternAtom(d, "WM_STATE", False);
  x->netWmState = XInternAtom(d, "_NET_WM_STATE", False);
  x->netWmStateHidden = XInternAtom(d, "_NET_WM_STATE_HIDDEN", False);
  XSetWMProtocols(d, x->win, &x->wmDelete, 1);
  // A held key repeats as presses alone, without a release before each (where the server's XKB can).
  Bool detectable = False;
  XkbSetDetectableAutoRepeat(d, True, &detectable);
  x->detectableRepeat = detectable;
  x->gc = XCreateGC(d, x->win, 0, nullptr);
  x->shm = mayShareMemory(d);
  XMapWindow(d, x->win);
  XFlush(d);

  std::unique_ptr<X11Window> result(new X11Window(std::move(display), std::move(x), stageWidth, stageHeight));
  result->wantW_ = w, result->wantH_ = h;
  if (!result->attachImage(error)) return nullptr;
  return result;
}

X11Window::X11Window(std::unique_ptr<X11Display> display, std::unique_ptr<X> x, double stageWidth,
                     double stageHeight)
    : display_(std::move(display)),
      x_(std::move(x)),
      stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      forceRedraw_(std::getenv("ER_REDRAW_EVERY_FRAME") != nullptr) {}

X11Window::~X11Window() {
  canvas_.reset();
  detachImage();
  Display* d = x_->d;
  if (x_->hand) XFreeCursor(d, x_->hand);
  XFreeGC(d, x_->gc);
  XDestroyWindow(d, x_->win);
  if (x_->colormap) XFreeColormap(d, x_->colormap);
  XSync(d, False);
}

bool X11Window::sharesMemory() const { return x_->shm; }

void X11Window::detachImage() {
  X& x = *x_;
  if (x.target) cairo_surface_destroy(x.target), x.target = nullptr;
  if (!x.image) return;
  if (x.segment.shmaddr) {
    XShmDetach(x.d, &x.segment);
    XSync(x.d, False);
    shmdt(x.segment.shmaddr);
    x.segment = {};
  }
  x.image->data = nullptr;  // the pixels are ours (shared or allocated), not Xlib's to free
  XDestroyImage(x.image);
  x.image = nullptr;
  std::free(x.ownPixels);
  x.ownPixels = nullptr;
}

bool X11Window::attachImage(std::string* error) {
  X& x = *x_;
  if (x.image && width_ == wantW_ && height_ == wantH_) return true;
  detachImage();
  int w = std::max(1, wantW_), h = std::max(1, wantH_);
  if (x.shm) {
    x.image = XShmCreateImage(x.d, x.visual, unsigned(x.depth), ZPixmap, nullptr, &x.segment, unsigned(w),
                              unsigned(h));
    bool shared = false;
    if (x.image && x.image->bits_per_pixel == 32) {
      x.segment.shmid = shmget(IPC_PRIVATE, size_t(x.image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
      if (x.segment.shmid >= 0) {
        void* at = shmat(x.segment.shmid, nullptr, 0);
        if (at != reinterpret_cast<void*>(-1)) {
          x.segment.shmaddr = x.image->data = static_cast<char*>(at);
          x.segment.readOnly = False;
          // A server that cannot reach the segment answers with an error, not a failed call.
          gXError = false;
          XErrorHandler previous = XSetErrorHandler(noteXError);
          XShmAttach(x.d, &x.segment);
          XSync(x.d, False);
          XSetErrorHandler(previous);
          shared = !gXError;
        }
        // Gone once both sides let go of it, however the process ends.
        shmctl(x.segment.shmid, IPC_RMID, nullptr);
        if (!shared && x.segment.shmaddr) shmdt(x.segment.shmaddr);
      }
    }
    if (!shared) {
      if (x.image) x.image->data = nullptr, XDestroyImage(x.image), x.image = nullptr;
      x.segment = {};
      x.shm = false;  // and never again on this display
    }
  }
  if (!x.image) {
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
    x.ownPixels = static_cast<unsigned char*>(std::calloc(size_t(stride), size_t(h)));
    if (x.ownPixels)
      x.image = XCreateImage(x.d, x.visual, unsigned(x.depth), ZPixmap, 0,
                             reinterpret_cast<char*>(x.ownPixels), unsigned(w), unsigned(h), 32, stride);
    if (x.image && x.image->bits_per_pixel != 32) {
      x.image->data = nullptr, XDestroyImage(x.image), x.image = nullptr;
    }
    if (!x.image) {
      std::free(x.ownPixels), x.ownPixels = nullptr;
      if (error) *error = "cannot draw in the window: no picture of its size";
      return false;
    }
    // The pixels are the host's words; Xlib turns them to the server's order where it differs.
    x.image->byte_order = (std::endian::native == std::endian::little) ? LSBFirst : MSBFirst;
  }
  x.target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(x.image->data),
                                                 CAIRO_FORMAT_RGB24, w, h, x.image->bytes_per_line);
  if (cairo_surface_status(x.target) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot draw in the window: no picture of its size";
    detachImage();
    return false;
  }
  width_ = w, height_ = h;
  needsDraw_ = true;
  needsPresent_ = true;
  return true;
}

StageFit X11Window::fit() const { return fitStage(stageWidth_, stageHeight_, width_, height_); }

std::pair<double, double> X11Window::windowToStage(int x, int y) const { return pointerOnStage(fit(), x, y); }

std::vector<Rect> X11Window::drawInto(const Stage& stage, const Damage& damage) {
  double started = threadCpuSeconds();
  cairo_t* cr = cairo_create(x_->target);
  if (canvas_)
    canvas_->setTarget(cr);
  else
    canvas_ = std::make_unique<CairoCanvas>(cr);
  StageFit fit = this->fit();
  bool whole = std::any_of(damage.rects.begin(), damage.rects.end(), [&](const Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= stageWidth_ && r.y + r.h >= stageHeight_;
  });
  // Each damaged area on whole pixels of the window, cleared there and drawn over by everything that can
  // reach it, one after another; only those pixels go to the screen. A whole frame is the window's every
  // pixel.
  std::vector<Rect> pixels;
  if (whole) {
    pixels.push_back({0, 0, double(width_), double(height_)});
  } else {
    for (const Rect& area : damage.rects)
      if (Rect p = fit.surfacePixels(area); !p.empty()) pixels.push_back(p);
  }
  for (const Rect& p : pixels) {
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, fit.x, fit.y);
    cairo_scale(cr, fit.scale, fit.scale);
    if (whole) {
      drawStage(stage, *canvas_);
    } else {
      canvas_->clear(Color{0, 0, 0, 1});
      auto [sx, sy] = fit.toStage(p.x, p.y);
      drawStageArea(stage, *canvas_, {sx - 1, sy - 1, p.w / fit.scale + 2, p.h / fit.scale + 2});
    }
    canvas_->setTarget(cr);  // closes anything the drawing left open while the context still lives
    cairo_restore(cr);
    // The frame goes over whatever the stage's pictures put beyond its edges.
    cairo_set_source_rgba(cr, kStageFrameColor.r, kStageFrameColor.g, kStageFrameColor.b, 1);
    for (const Rect& m : fit.margins()) cairo_rectangle(cr, m.x, m.y, m.w, m.h);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(x_->target);
  // Within the window: the fit's rounding can reach a pixel beyond its edge.
  std::vector<Rect> rects;
  for (const Rect& p : pixels) {
    int x0 = std::max(0, int(p.x)), y0 = std::max(0, int(p.y));
    int x1 = std::min(width_, int(p.x + p.w)), y1 = std::min(height_, int(p.y + p.h));
    if (x1 > x0 && y1 > y0) rects.push_back({double(x0), double(y0), double(x1 - x0), double(y1 - y0)});
  }
  drawnSize_ = {width_, height_};
  cost_.cpuSeconds += threadCpuSeconds() - started;
  ++cost_.frames;
  return rects;
}

void X11Window::put(const std::vector<Rect>& rects) {
  X& x = *x_;
  for (const Rect& r : rects) {
    int rx = int(r.x), ry = int(r.y);
    unsigned rw = unsigned(r.w), rh = unsigned(r.h);
    if (x.segment.shmaddr)
      XShmPutImage(x.d, x.win, x.gc, x.image, rx, ry, rx, ry, rw, rh, False);
    else
      XPutImage(x.d, x.win, x.gc, x.image, rx, ry, rx, ry, rw, rh);
  }
  // The server has read the shared pixels before Cairo draws over them again.
  if (x.segment.shmaddr)
    XSync(x.d, False);
  else
    XFlush(x.d);
}

bool X11Window::present(const Stage& stage) {
  if (!attachImage(nullptr)) return false;
  bool drew = false;
  if (needsDraw_ || forceRedraw_) damage_.forget();
  Damage damage = damage_.changed(stage);
  std::vector<Rect> rects;
  if (!damage.empty()) {
    rects = drawInto(stage, damage);
    needsDraw_ = false;
    drew = true;
  }
  // Pixels put while the window is not on screen are lost: the mapping's exposure puts them all.
  if (mapped_ && (needsPresent_ || !rects.empty())) {
    // An exposure shows the whole window again; a drawn frame only what it drew.
    if (needsPresent_) rects = {{0, 0, double(width_), double(height_)}};
    put(rects);
    needsPresent_ = false;
    if (cost_.firstPresented == std::chrono::steady_clock::time_point{}) {
      cost_.firstPresented = std::chrono::steady_clock::now();
      cost_.firstPresentedWall = std::chrono::system_clock::now();
    }
  }
  return drew;
}

void X11Window::pointCursorAt(const Stage& stage, double x, double y) {
  bool hand = buttonUnder(stage, x, y);
  if (hand == handShown_) return;
  handShown_ = hand;
  X& w = *x_;
  if (hand) {
    if (!w.hand) w.hand = XCreateFontCursor(w.d, XC_hand2);
    XDefineCursor(w.d, w.win, w.hand);
  } else {
    XUndefineCursor(w.d, w.win);  // the desktop's own arrow
  }
  XFlush(w.d);
}

void X11Window::holdScreenSaverOff() {
  auto now = std::chrono::steady_clock::now();
  if (now - saverReset_ < std::chrono::seconds(30)) return;
  saverReset_ = now;
  XResetScreenSaver(x_->d);
  XFlush(x_->d);
}

}  // namespace er
