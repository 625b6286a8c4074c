// The rule, per text T (its ink: the pixels the text paints, measured by drawing it alone):
//  - T is hidden, and so checked no further, when an opaque picture drawn after it covers all its ink.
//  - T's backdrop is the last opaque picture drawn before it that covers all its ink; whatever was drawn
//    before the backdrop cannot show through it.
//  - A picture of a clip that is not T's own clip or one of its holders (those are what T is written on)
//    must not cover only part of T's ink, whether drawn above T or between its backdrop and T: the text
//    would be cut by the picture's edge, or run over it. A picture covering all of T's ink from beneath
//    is a backdrop of its own and fine; one covering it all from above hides it.
//  - A text field's ink stays within its area (it wraps at the area's width; more lines than the area
//    holds would spill out of it).
//  - The ink of two visible texts never meets (the same words twice in one clip are a text and its shadow).
//  - A visible text is drawn at least kLeastTextPx high on the stage (its font size times its scale).
// "Opaque" is generous for a backdrop: a text on a panel of 75 % shows what lies beneath too faintly to
// clash with it.
#include "tools/gallery/text_overlap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

#include "runtime/backends/cairo/cairo_canvas.h"
#include "runtime/geometry.h"
#include "runtime/ink_bounds.h"
#include "runtime/render.h"

namespace er {
namespace {

constexpr double kHides = 0.9;           // a picture at least this opaque hides what lies beneath it
constexpr double kBackdrop = 0.75;       // and one this opaque leaves it too faint to clash with a text on it
constexpr double kSeen = 0.05;           // fainter pictures are ignored
constexpr unsigned char kInkAlpha = 40;  // a text pixel counts from this coverage (the fringe does not)

struct Drawn {
  const Clip* clip = nullptr;
  const Shape* shape = nullptr;
  Placing place;
  Rect ink{};  // stage coordinates
  double alpha = 1;
  bool text = false;
  size_t order = 0;
};

double fillAlpha(const Shape& s) {
  if (!s.style().fill) return 0;
  return s.style().fill->gradient ? 1.0 : s.style().fill->color.a;
}

// The pixels the text paints, drawn alone on a scratch surface over its generous estimate.
Rect textPixels(const Clip& clip, const Shape& s, const Placing& here, const Rect& area) {
  Rect est = intersect(here.map(shapeInk(clip, s)), area);
  if (est.empty()) return {};
  int x0 = int(std::floor(est.x)), y0 = int(std::floor(est.y));
  int w = int(std::ceil(est.x + est.w)) - x0, h = int(std::ceil(est.y + est.h)) - y0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas canvas(cr);
    canvas.translate(here.tx - x0, here.ty - y0);
    canvas.scale(here.sx, here.sy);
    TextStyle style{.size = s.fontSize(), .bold = s.bold(), .align = s.align(), .wrap = s.field};
    canvas.text(s.field ? clip.text : s.text(), s.box, style, Color{0, 0, 0, 1});
  }
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (data[y * stride + x * 4 + 3] >= kInkAlpha) {  // ARGB32 on a little-endian machine: alpha last
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (maxX < 0) return {};
  return {double(x0 + minX), double(y0 + minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

class Collector {
 public:
  explicit Collector(const Rect& area) : area_(area) {}

  void walk(const Clip& c, const Placing& outer, double alpha, std::optional<Rect> mask) {
    if (!drawsAnything(c)) return;
    Placing here = outer.then(c);
    double a = alpha * c.alpha;
    if (c.symbol().mask) {
      Rect m = here.map(*c.symbol().mask);
      mask = mask ? intersect(*mask, m) : m;
    }
    Rect limit = mask ? intersect(*mask, area_) : area_;
    for (const Shape& s : c.symbol().shapes) {
      if (!s.onFrame(c.currentFrame())) continue;
      Drawn d{.clip = &c, .shape = &s, .place = here, .alpha = a, .order = drawn.size()};
      if (s.kind == ShapeKind::Text) {
        if ((s.field ? c.text : s.text()).empty() || !s.style().fill) continue;
        d.text = true;
        d.alpha = a * s.style().fill->color.a;
        d.ink = textPixels(c, s, here, limit);
      } else {
        d.alpha = a * fillAlpha(s);
        d.ink = intersect(here.map(s.box), limit);
      }
      if (d.alpha >= kSeen && !d.ink.empty()) drawn.push_back(d);
    }
    for (const ClipPtr& k : c.children()) walk(*k, here, a, mask);
  }

  std::vector<Drawn> drawn;

 private:
  Rect area_;
};

// How much of `r` (stage coordinates) the picture covers, sampled on a grid of about a pixel.
enum class Cover { None, Part, All };

Cover cover(const Drawn& p, const Rect& r) {
  if (!overlaps(p.ink, r)) return Cover::None;
  Rect in = intersect(p.ink, r);
  if (in.empty()) return Cover::None;
  int nx = std::max(2, int(std::ceil(r.w))), ny = std::max(2, int(std::ceil(r.h)));
  size_t inside = 0, total = 0;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      double X = r.x + 0.5 + (r.w - 1) * i / (nx - 1), Y = r.y + 0.5 + (r.h - 1) * j / (ny - 1);
      double lx = (X - p.place.tx) / p.place.sx, ly = (Y - p.place.ty) / p.place.sy;
      ++total;
      if (p.ink.contains(X, Y) && p.shape->contains(lx, ly)) ++inside;
    }
  return inside == 0 ? Cover::None : inside == total ? Cover::All : Cover::Part;
}

bool holds(const Clip& holder, const Clip* c) {
  for (; c; c = c->parent())
    if (c == &holder) return true;
  return false;
}

std::string pathOf(const Clip& c) {
  std::string p;
  for (const Clip* k = &c; k && k->parent(); k = k->parent()) p = k->name() + (p.empty() ? "" : ".") + p;
  return p.empty() ? c.name() : p;
}

std::string describe(const Drawn& d) {
  std::string s = pathOf(*d.clip) + " (" + d.clip->className();
  if (d.text) s += " \"" + (d.shape->field ? d.clip->text : d.shape->text()) + "\"";
  auto n = [](double v) { return std::to_string(int(std::lround(v))); };
  return s + " at " + n(d.ink.x) + "," + n(d.ink.y) + " " + n(d.ink.w) + "x" + n(d.ink.h) + ")";
}

std::string oneDecimal(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << v;
  return s.str();
}

}  // namespace

std::vector<std::string> textFaults(const Stage& stage) {
  Collector all(stageArea(stage));
  all.walk(stage.root(), Placing{}, 1, std::nullopt);
  all.walk(const_cast<Stage&>(stage).overlay(), Placing{}, 1, std::nullopt);
  const std::vector<Drawn>& drawn = all.drawn;

  std::vector<std::string> faults;
  std::vector<const Drawn*> visible;
  for (const Drawn& t : drawn) {
    if (!t.text) continue;
    size_t backdrop = 0;
    bool hidden = false;
    std::vector<std::pair<const Drawn*, Cover>> met;
    for (const Drawn& p : drawn) {
      if (p.text || &p == &t) continue;
      Cover c = cover(p, t.ink);
      if (c == Cover::None) continue;
      if (c == Cover::All && p.order < t.order && p.alpha >= kBackdrop)
        backdrop = std::max(backdrop, p.order);
      if (c == Cover::All && p.order > t.order && p.alpha >= kHides) hidden = true;
      met.emplace_back(&p, c);
    }
    if (hidden) continue;
    visible.push_back(&t);
    double px = t.shape->fontSize() * std::min(std::abs(t.place.sx), std::abs(t.place.sy));
    if (px < kLeastTextPx - 0.05)
      faults.push_back("text " + describe(t) + " is " + oneDecimal(px) + " px high, under " +
                       oneDecimal(kLeastTextPx));
    if (t.shape->field) {
      Rect area = t.place.map(t.shape->box);
      Rect room{area.x - 2, area.y - 2, area.w + 4, area.h + 4};
      if (intersect(room, t.ink).w < t.ink.w || intersect(room, t.ink).h < t.ink.h)
        faults.push_back("text " + describe(t) + " spills out of its area");
    }
    for (auto [p, c] : met) {
      if (c != Cover::Part || holds(*p->clip, t.clip)) continue;
      if (p->order > t.order)
        faults.push_back("text " + describe(t) + " is cut by the picture of " + describe(*p) +
                         " drawn above it");
      else if (p->order > backdrop)
        faults.push_back("text " + describe(t) + " runs over the edge of the picture of " + describe(*p));
    }
  }
  // The same words twice in one clip are a text and its shadow: one text to the eye.
  auto words = [](const Drawn& d) { return d.shape->field ? d.clip->text : d.shape->text(); };
  for (size_t i = 0; i < visible.size(); ++i)
    for (size_t j = i + 1; j < visible.size(); ++j) {
      const Drawn &a = *visible[i], &b = *visible[j];
      if (a.clip == b.clip && words(a) == words(b)) continue;
      if (!intersect(a.ink, b.ink).empty())
        faults.push_back("text " + describe(a) + " meets text " + describe(b));
    }
  return faults;
}

}  // namespace er
