#include "runtime/backends/browser/canvas2d_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

// The context and the last style strings are kept on the JavaScript side (Module.erCanvas), so a run of
// shapes in one colour builds its rgba() text once.
// clang-format off
EM_JS(void, er_canvas_open, (const char* selector), {
  const canvas = document.querySelector(UTF8ToString(selector));
  const ctx = canvas.getContext('2d', {alpha: false});
  Module.erCanvas = {
    canvas: canvas, ctx: ctx, font: "",
    rgba: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    }
  };
});
EM_JS(void, er_canvas_begin, (int w, int h, double sx, double sy), {
  const c = Module.erCanvas;
  if (c.canvas.width !== w) c.canvas.width = w;
  if (c.canvas.height !== h) c.canvas.height = h;
  c.ctx.setTransform(sx, 0, 0, sy, 0, 0);
  c.ctx.globalAlpha = 1;
  c.ctx.lineJoin = 'round';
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
EM_JS(void, er_path_points, (const double* pts, int n, int closed), {
  const ctx = Module.erCanvas.ctx;
  const at = pts >> 3;
  ctx.beginPath();
  ctx.moveTo(HEAPF64[at], HEAPF64[at + 1]);
  for (let i = 1; i < n; ++i) ctx.lineTo(HEAPF64[at + 2 * i], HEAPF64[at + 2 * i + 1]);
  if (closed) ctx.closePath();
});
EM_JS(void, er_paint_fill, (double r, double g, double b, double a), {
  const c = Module.erCanvas;
  c.ctx.fillStyle = c.rgba(r, g, b, a);
  c.ctx.fill();
});
EM_JS(void, er_paint_stroke, (double r, double g, double b, double a, double width, int roundCap), {
  const c = Module.erCanvas;
  c.ctx.strokeStyle = c.rgba(r, g, b, a);
  c.ctx.lineWidth = width;
  c.ctx.lineCap = roundCap ? 'round' : 'butt';
  c.ctx.stroke();
});
// Lines break at blanks where the next word would pass the box's width (a single long word stays whole);
// the block is centred vertically in the box, as the desktop lays it out.
EM_JS(void, er_canvas_text, (const char* s, double x, double y, double w, double h, double size, int bold,
                             int align, double r, double g, double b, double a), {
  const c = Module.erCanvas, ctx = c.ctx;
  const font = (bold ? 'bold ' : "") + size + 'px "DejaVu Sans", sans-serif';
  if (c.font !== font) {
    ctx.font = font;
    c.font = font;
  }
  const lines = [];
  for (const paragraph of UTF8ToString(s).split('\n')) {
    const words = paragraph.split(' ');
    let line = words[0];
    for (let i = 1; i < words.length; ++i) {
      const longer = line + ' ' + words[i];
      if (w > 0 && ctx.measureText(longer).width > w) {
        lines.push(line);
        line = words[i];
      } else {
        line = longer;
      }
    }
    lines.push(line);
  }
  const lineHeight = size * 1.17;
  let top = y + (h - lineHeight * lines.length) / 2 + lineHeight / 2;
  ctx.textBaseline = 'middle';
  ctx.textAlign = align === 1 ? 'center' : align === 2 ? 'right' : 'left';
  const left = align === 1 ? x + w / 2 : align === 2 ? x + w : x;
  ctx.fillStyle = c.rgba(r, g, b, a);
  for (const line of lines) {
    ctx.fillText(line, left, top);
    top += lineHeight;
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

void Canvas2dCanvas::beginFrame(int w, int h, double stageW, double stageH) {
  hidden_.assign(1, false);
  er_canvas_begin(w, h, stageW > 0 ? w / stageW : 1, stageH > 0 ? h / stageH : 1);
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

void Canvas2dCanvas::paint(const Color* fill, const Color* stroke, double width) {
  if (fill) er_paint_fill(fill->r, fill->g, fill->b, fill->a);
  if (stroke && width > 0) er_paint_stroke(stroke->r, stroke->g, stroke->b, stroke->a, width, 0);
}

void Canvas2dCanvas::rect(const Rect& r, const Color* fill, const Color* stroke, double width) {
  if (hidden()) return;
  er_path_rect(r.x, r.y, r.w, r.h);
  paint(fill, stroke, width);
}

void Canvas2dCanvas::roundRect(const Rect& r, double radius, const Color* fill, const Color* stroke,
                               double width) {
  if (hidden()) return;
  double k = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (k <= 0)
    er_path_rect(r.x, r.y, r.w, r.h);
  else
    er_path_round_rect(r.x, r.y, r.w, r.h, k);
  paint(fill, stroke, width);
}

void Canvas2dCanvas::ellipse(const Rect& r, const Color* fill, const Color* stroke, double width) {
  if (hidden() || r.w <= 0 || r.h <= 0) return;
  er_path_ellipse(r.x + r.w / 2, r.y + r.h / 2, r.w / 2, r.h / 2);
  paint(fill, stroke, width);
}

void Canvas2dCanvas::pathPoints(const std::vector<std::pair<double, double>>& pts) {
  points_.clear();
  for (auto [x, y] : pts) points_.insert(points_.end(), {x, y});
}

void Canvas2dCanvas::polygon(const std::vector<std::pair<double, double>>& pts, const Color* fill,
                             const Color* stroke, double width) {
  if (hidden() || pts.size() < 2) return;
  pathPoints(pts);
  er_path_points(points_.data(), int(pts.size()), 1);
  paint(fill, stroke, width);
}

void Canvas2dCanvas::polyline(const std::vector<std::pair<double, double>>& pts, const Color& stroke,
                              double width) {
  if (hidden() || pts.size() < 2 || width <= 0) return;
  pathPoints(pts);
  er_path_points(points_.data(), int(pts.size()), 0);
  er_paint_stroke(stroke.r, stroke.g, stroke.b, stroke.a, width, 1);
}

void Canvas2dCanvas::text(const std::string& s, const Rect& box, const TextStyle& style, const Color& fill) {
  if (hidden() || s.empty()) return;
  int align = style.align == "center" ? 1 : style.align == "right" ? 2 : 0;
  er_canvas_text(s.c_str(), box.x, box.y, box.w, box.h, std::max(1.0, style.size), style.bold, align, fill.r,
                 fill.g, fill.b, fill.a);
}

void Canvas2dCanvas::glow(const Rect& bounds, const Color& color, double blur, double strength) {
  if (hidden() || bounds.empty() || blur <= 0 || strength <= 0 || color.a <= 0) return;
  // The same densest alpha at the clip's edge as the desktop's rings.
  double peak = std::min(1.0, 0.35 * strength) * color.a;
  er_canvas_glow(bounds.x, bounds.y, bounds.w, bounds.h, blur, color.r, color.g, color.b, peak,
                 std::min(1.0, 2 * peak));
}

}  // namespace er
