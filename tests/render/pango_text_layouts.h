#pragma once
// The layouts the game drew its text with before its own glyph layout: the reference that layout is held to.
#include <cairo.h>

#include <string>
#include <unordered_map>

#include "runtime/canvas.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;

namespace er {

struct PangoText {
  PangoLayout* layout = nullptr;
  int x = 0, y = 0, width = 0, height = 0;  // the logical extents, Pango units
};

class PangoTextLayouts {
 public:
  PangoTextLayouts() = default;
  ~PangoTextLayouts();
  PangoTextLayouts(const PangoTextLayouts&) = delete;
  PangoTextLayouts& operator=(const PangoTextLayouts&) = delete;

  // The layout of `s`; `width` in Pango units, -1 unwrapped. Valid until the next call.
  const PangoText& get(const std::string& s, const TextStyle& style, int width);

 private:
  // Bounds what a long run of changing texts (a clock, a score) can hold on to.
  static constexpr size_t kMaxLayouts = 4096;
  PangoContext* context();
  void clear();

  PangoContext* context_ = nullptr;
  std::unordered_map<std::string, PangoText> layouts_;
  std::string key_;
};

}  // namespace er
