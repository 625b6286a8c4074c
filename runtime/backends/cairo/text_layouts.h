#pragma once
// Text laid out once: a Pango layout per text, font, size, width and alignment, in stage units, kept with
// its extents and drawn again from there under whatever transform the drawing has.
#include <cairo.h>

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

  // The layout of `s`; `width` in Pango units, -1 unwrapped. Valid until the next call.
  const LaidOutText& get(const std::string& s, const TextStyle& style, int width);

 private:
  // Bounds what a long run of changing texts (a clock, a score) can hold on to.
  static constexpr size_t kMaxLayouts = 4096;
  PangoContext* context();
  void clear();

  PangoContext* context_ = nullptr;
  std::unordered_map<std::string, LaidOutText> layouts_;
  std::string key_;
};

}  // namespace er
