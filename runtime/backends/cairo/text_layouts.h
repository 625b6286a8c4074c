#pragma once
// Text laid out once: a Pango layout per text, font, size, width and alignment, kept with its extents and
// drawn again from there. Layouts depend on the context's transform (its scale, not its position), so
// each transform gets its own Pango context and texts under different scales do not undo each other.
#include <cairo.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include "runtime/canvas.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;

namespace er {

struct LaidOutText {
  PangoLayout* layout = nullptr;
  int x = 0, y = 0, width = 0, height = 0;  // the logical extents, Pango units
};

class TextLayouts {
 public:
  TextLayouts() = default;
  ~TextLayouts();
  TextLayouts(const TextLayouts&) = delete;
  TextLayouts& operator=(const TextLayouts&) = delete;

  // The layout of `s` for drawing on `cr` as it is transformed now; `width` in Pango units, -1 unwrapped.
  // Valid until the next call.
  const LaidOutText& get(cairo_t* cr, const std::string& s, const TextStyle& style, int width);

 private:
  // Bounds what a long run of changing texts (a clock, a score) can hold on to.
  static constexpr size_t kMaxLayouts = 4096;
  using Scale = std::array<double, 4>;  // the transform's xx, yx, xy, yy
  PangoContext* contextFor(cairo_t* cr);
  void clear();

  std::map<Scale, PangoContext*> contexts_;
  std::unordered_map<std::string, LaidOutText> layouts_;
  std::string key_;
};

}  // namespace er
