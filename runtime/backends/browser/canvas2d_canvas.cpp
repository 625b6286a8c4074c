#include "runtime/backends/browser/canvas2d_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

// The context and the last style strings are kept on the JavaScript side (Module.erCanvas), so a run of
// shapes in one colour builds its rgba() text once.
// clang-format off
EM_JS(void, er_canvas_open, (const char* selector), {
  const canvas = document.querySelector(UTF8ToString(selector));
  const ctx = canvas.getContext('2d', {alpha: false});
  Module.erCanvas = {
    canvas: canvas, ctx: ctx, font: "", gradients: new Map(), lines: new Map(),
    rgba: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    // Lines break at blanks where the next word would pass the width (a single long word stays whole)
    // when the text wraps, else only at line breaks; measured in the context's current font.
    breakLines: function(text, w, wrap) {
      const lines = [];
      for (const paragraph of text.split('\n')) {
        if (!wrap || w <= 0) {
          lines.push(paragraph);
          continue;
        }
        const words = paragraph.split(' ');
        let line = words[0];
        for (let i = 1; i < words.length; ++i) {
          const longer = line + ' ' + words[i];
          if (this.ctx.measureText(longer).width > w) {
            lines.push(line);
            line = words[i];
          } else {
            line = longer;
          }
        }
        lines.push(line);
      }
      return lines;
    },
    // A gradient of the library, made once: the heap holds kind, five numbers, the matrix, the count of
    // stops and each stop's offset and colour (see Canvas2dCanvas::gradientData).
    gradient: function(id, at) {
      let g = this.gradients.get(id);
      if (g) return g;
      const h = HEAPF64;
      const style = h[at] === 0 ? this.ctx.createLinearGradient(h[at + 1], h[at + 2], h[at + 3], h[at + 4])
                                : this.ctx.createRadialGradient(h[at + 4], h[at + 5], 0, h[at + 1], h[at + 2], h[at + 3]);
      for (let i = 0, s = at + 13; i < h[at + 12]; ++i, s += 5)
        style.addColorStop(h[s], this.rgba(h[s + 1], h[s + 2], h[s + 3], h[s + 4]));
      const m = [h[at + 6], h[at + 7], h[at + 8], h[at + 9], h[at + 10], h[at + 11]];
      g = {style: style, m: m, scale: Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]))};
      this.gradients.set(id, g);
      return g;
    }
  };
});
EM_JS(void, er_canvas_begin, (int w, int h, double scale, double x, double y), {
  const c = Module.erCanvas;
  if (c.canvas.width !== w) c.canvas.width = w;
  if (c.canvas.height !== h) c.canvas.height = h;
  c.ctx.setTransform(scale, 0, 0, scale, x, y);
  c.ctx.globalAlpha = 1;
  c.font = "";
});
EM_JS(void, er_canvas_save, (), { Module.erCanvas.ctx.save(); });
EM_JS(void, er_canvas_restore, (), { Module.erCanvas.ctx.restore(); });
EM_JS(void, er_canvas_translate, (double x, double y), { Module.erCanvas.ctx.translate(x, y); });
EM_JS(void, er_canvas_scale, (double x, double y), { Module.erCanvas.ctx.scale(x, y); });
EM_JS(void, er_canvas_alpha, (double a), { Module.erCanvas.ctx.globalAlpha *= a; });
EM_JS(void, er_canvas_clip, (double x, double y, double w, double h), {
  const ctx = Module.erCanvas.ctx;
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
});
EM_JS(void, er_canvas_clear, (double r, double g, double b, double a), {
  const c = Module.erCanvas;
  c.ctx.save();
  c.ctx.setTransform(1, 0, 0, 1, 0, 0);
  c.ctx.globalAlpha = 1;
  c.ctx.fillStyle = c.rgba(r, g, b, a);
  c.ctx.fillRect(0, 0, c.canvas.width, c.canvas.height);
  c.ctx.restore();
});
EM_JS(void, er_path_rect, (double x, double y, double w, double h), {
  const ctx = Module.erCanvas.ctx;
  ctx.beginPath();
  ctx.rect(x, y, w, h);
});
EM_JS(void, er_path_round_rect, (double x, double y, double w, double h, double k), {
  const ctx = Module.erCanvas.ctx;
  ctx.beginPath();
  ctx.moveTo(x + k, y);
  ctx.arcTo(x + w, y, x + w, y + h, k);
  ctx.arcTo(x + w, y + h, x, y + h, k);
  ctx.arcTo(x, y + h, x, y, k);
  ctx.arcTo(x, y, x + w, y, k);
  ctx.closePath();
});
EM_JS(void, er_path_ellipse, (double cx, double cy, double rx, double ry), {
  const ctx = Module.erCanvas.ctx;
  ctx.beginPath();
  ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
});
EM_JS(void, er_path_data, (const char* verbs, int count, const double* pts), {
  const ctx = Module.erCanvas.ctx;
  let at = pts >> 3;
  const h = HEAPF64;
  ctx.beginPath();
  for (let i = 0; i < count; ++i) {
    switch (HEAPU8[verbs + i]) {
      case 77: ctx.moveTo(h[at], h[at + 1]); at += 2; break;
      case 76: ctx.lineTo(h[at], h[at + 1]); at += 2; break;
      case 67: ctx.bezierCurveTo(h[at], h[at + 1], h[at + 2], h[at + 3], h[at + 4], h[at + 5]); at += 6; break;
      case 81: ctx.quadraticCurveTo(h[at], h[at + 1], h[at + 2], h[at + 3]); at += 4; break;
      case 90: ctx.closePath(); break;
    }
  }
});
EM_JS(void, er_paint_fill, (double r, double g, double b, double a, int evenOdd), {
  const c = Module.erCanvas;
  c.ctx.fillStyle = c.rgba(r, g, b, a);
  c.ctx.fill(evenOdd ? 'evenodd' : 'nonzero');
});
// A gradient's matrix maps its space into the shape's: the context takes it for the fill only, after the
// path was built, so the path stays where it is.
EM_JS(void, er_paint_fill_gradient, (int id, const double* data, int evenOdd), {
  const c = Module.erCanvas, ctx = c.ctx, g = c.gradient(id, data >> 3), m = g.m;
  ctx.save();
  ctx.transform(m[0], m[1], m[2], m[3], m[4], m[5]);
  ctx.fillStyle = g.style;
  ctx.fill(evenOdd ? 'evenodd' : 'nonzero');
  ctx.restore();
});
EM_JS(void, er_stroke_style, (double width, int cap, int join, double miter), {
  const ctx = Module.erCanvas.ctx;
  ctx.lineWidth = width;
  ctx.lineCap = cap === 1 ? 'round' : cap === 2 ? 'square' : 'butt';
  ctx.lineJoin = join === 1 ? 'round' : join === 2 ? 'bevel' : 'miter';
  ctx.miterLimit = miter;
});
EM_JS(void, er_paint_stroke, (double r, double g, double b, double a), {
  const c = Module.erCanvas;
  c.ctx.strokeStyle = c.rgba(r, g, b, a);
  c.ctx.stroke();
});
// Under the gradient's matrix the line width is scaled too: it is divided by the matrix's scale (exact
// for even scales and turns).
EM_JS(void, er_paint_stroke_gradient, (int id, const double* data), {
  const c = Module.erCanvas, ctx = c.ctx, g = c.gradient(id, data >> 3), m = g.m;
  ctx.save();
  ctx.transform(m[0], m[1], m[2], m[3], m[4], m[5]);
  ctx.lineWidth = ctx.lineWidth / g.scale;
  ctx.strokeStyle = g.style;
  ctx.stroke();
  ctx.restore();
});
// The lines come from breakLines; the block is centred vertically in the box in the line box Pango gives
// DejaVu Sans (ascent 0.928, descent 0.236 of the size), as the desktop lays it out.
EM_JS(void, er_canvas_text, (const char* s, double x, double y, double w, double h, double size, int bold,
                             int align, int wrap, double r, double g, double b, double a), {
  const c = Module.erCanvas, ctx = c.ctx;
  const font = (bold ? 'bold ' : "") + size + 'px "DejaVu Sans", sans-serif';
  if (c.font !== font) {
    ctx.font = font;
    c.font = font;
  }
  // Measuring is the costly part of a text, and the same labels come back every frame: their lines are
  // kept by what decides them. A game shows a few hundred texts; the bound only stops a runaway.
  const text = UTF8ToString(s);
  const key = font + '|' + (wrap && w > 0 ? w : -1) + '|' + text;
  let lines = c.lines.get(key);
  if (lines === undefined) {
    lines = c.breakLines(text, w, wrap);
    if (c.lines.size >= 4096) c.lines.clear();
    c.lines.set(key, lines);
  }
  const lineHeight = size * 1.16406;
  let baseline = y + (h - lineHeight * lines.length) / 2 + size * 0.92822;
  ctx.textBaseline = 'alphabetic';
  ctx.textAlign = align === 1 ? 'center' : align === 2 ? 'right' : 'left';
  const left = align === 1 ? x + w / 2 : align === 2 ? x + w : x;
  ctx.fillStyle = c.rgba(r, g, b, a);
  for (const line of lines) {
    ctx.fillText(line, left, baseline);
    baseline += lineHeight;
  }
});
// shadowBlur is in device pixels whatever the transform, so it is scaled by the current one.
EM_JS(void, er_canvas_glow, (double x, double y, double w, double h, double blur, double r, double g,
                             double b, double core, double halo), {
  const c = Module.erCanvas, ctx = c.ctx;
  const m = ctx.getTransform();
  ctx.save();
  ctx.shadowColor = c.rgba(r, g, b, halo);
  ctx.shadowBlur = blur * Math.sqrt(Math.abs(m.a * m.d - m.b * m.c));
  ctx.fillStyle = c.rgba(r, g, b, core);
  ctx.fillRect(x, y, w, h);
  ctx.restore();
});
// clang-format on

namespace er {

Canvas2dCanvas::Canvas2dCanvas(const std::string& selector) { er_canvas_open(selector.c_str()); }

void Canvas2dCanvas::beginFrame(int w, int h, double scale, double x, double y) {
  hidden_.assign(1, false);
  er_canvas_begin(w, h, scale, x, y);
}

void Canvas2dCanvas::save() {
  er_canvas_save();
  hidden_.push_back(hidden());
}

void Canvas2dCanvas::restore() {
  if (hidden_.size() <= 1) return;  // an unmatched restore must not pop the frame's own transform
  hidden_.pop_back();
  er_canvas_restore();
}

void Canvas2dCanvas::translate(double x, double y) {
  if (hidden()) return;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    hidden_.back() = true;
    return;
  }
  er_canvas_translate(x, y);
}

void Canvas2dCanvas::scale(double sx, double sy) {
  if (hidden()) return;
  if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) {
    hidden_.back() = true;
    return;
  }
  er_canvas_scale(sx, sy);
}

void Canvas2dCanvas::multiplyAlpha(double a) {
  if (hidden() || !(a < 1)) return;
  if (a <= 0) {
    hidden_.back() = true;
    return;
  }
  er_canvas_alpha(a);
}

void Canvas2dCanvas::clipRect(const Rect& r) {
  if (!hidden()) er_canvas_clip(r.x, r.y, r.w, r.h);
}

void Canvas2dCanvas::clear(const Color& c) {
  if (!hidden()) er_canvas_clear(c.r, c.g, c.b, c.a);
}

void Canvas2dCanvas::gradientData(const Gradient& g) {
  const bool linear = g.kind == Gradient::Kind::Linear;
  data_.assign({linear ? 0.0 : 1.0});
  if (linear)
    data_.insert(data_.end(), {g.x1, g.y1, g.x2, g.y2, 0.0});
  else
    data_.insert(data_.end(), {g.cx, g.cy, g.r, g.fx, g.fy});
  data_.insert(data_.end(), g.matrix.begin(), g.matrix.end());
  data_.push_back(double(g.stops.size()));
  for (const Gradient::Stop& s : g.stops)
    data_.insert(data_.end(), {s.offset, s.color.r, s.color.g, s.color.b, s.color.a});
}

void Canvas2dCanvas::paint(const ShapeStyle& style) {
  int evenOdd = style.rule == FillRule::EvenOdd;
  if (const auto& fill = style.fill) {
    if (fill->gradient) {
      gradientData(*fill->gradient);
      er_paint_fill_gradient(int(reinterpret_cast<uintptr_t>(fill->gradient.get())), data_.data(), evenOdd);
    } else {
      er_paint_fill(fill->color.r, fill->color.g, fill->color.b, fill->color.a, evenOdd);
    }
  }
  const auto& stroke = style.stroke;
  if (!stroke || style.width <= 0) return;
  int cap = style.cap == LineCap::Round ? 1 : style.cap == LineCap::Square ? 2 : 0;
  int join = style.join == LineJoin::Round ? 1 : style.join == LineJoin::Bevel ? 2 : 0;
  er_stroke_style(style.width, cap, join, style.miterLimit);
  if (stroke->gradient) {
    gradientData(*stroke->gradient);
    er_paint_stroke_gradient(int(reinterpret_cast<uintptr_t>(stroke->gradient.get())), data_.data());
  } else {
    er_paint_stroke(stroke->color.r, stroke->color.g, stroke->color.b, stroke->color.a);
  }
}

void Canvas2dCanvas::rect(const Rect& r, const ShapeStyle& style) {
  if (hidden()) return;
  er_path_rect(r.x, r.y, r.w, r.h);
  paint(style);
}

void Canvas2dCanvas::roundRect(const Rect& r, double radius, const ShapeStyle& style) {
  if (hidden()) return;
  double k = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (k <= 0)
    er_path_rect(r.x, r.y, r.w, r.h);
  else
    er_path_round_rect(r.x, r.y, r.w, r.h, k);
  paint(style);
}

void Canvas2dCanvas::ellipse(const Rect& r, const ShapeStyle& style) {
  if (hidden() || r.w <= 0 || r.h <= 0) return;
  er_path_ellipse(r.x + r.w / 2, r.y + r.h / 2, r.w / 2, r.h / 2);
  paint(style);
}

void Canvas2dCanvas::path(const PathData& path, const ShapeStyle& style) {
  if (hidden() || path.verbs.empty()) return;
  er_path_data(path.verbs.data(), int(path.verbs.size()), path.points.data());
  paint(style);
}

void Canvas2dCanvas::text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) {
  if (hidden() || s.empty()) return;
  int align = style.align == "center" ? 1 : style.align == "right" ? 2 : 0;
  er_canvas_text(s.c_str(), box.x, box.y, box.w, box.h, std::max(1.0, style.size), style.bold, align,
                 style.wrap, fill.r, fill.g, fill.b, fill.a);
}

void Canvas2dCanvas::glow(const Rect& bounds, const Color& color, double blur, double strength) {
  if (hidden() || bounds.empty() || blur <= 0 || strength <= 0 || color.a <= 0) return;
  // The same densest alpha at the clip's edge as the desktop's rings.
  double peak = std::min(1.0, 0.35 * strength) * color.a;
  er_canvas_glow(bounds.x, bounds.y, bounds.w, bounds.h, blur, color.r, color.g, color.b, peak,
                 std::min(1.0, 2 * peak));
}

}  // namespace er
