// Compares two folders of screenshots pixel by pixel: for each PNG of the first, the largest and the mean
// difference of a colour channel (0..255) in the one of the same name in the second, and the share of
// pixels that differ by more than the tolerance. Exits 1 when a screen is missing, differs in size, or
// has a pixel past the tolerance.
// Usage: er_compare_pngs BEFORE_DIR AFTER_DIR [TOLERANCE]
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

struct Difference {
  int max = 0;
  double mean = 0, over = 0;  // mean per channel; share of pixels past the tolerance
};

int channel(uint32_t px, int shift) { return int((px >> shift) & 0xff); }

bool compare(const std::string& a, const std::string& b, int tolerance, Difference& d, std::string& why) {
  cairo_surface_t* x = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t* y = cairo_image_surface_create_from_png(b.c_str());
  bool ok =
      cairo_surface_status(x) == CAIRO_STATUS_SUCCESS && cairo_surface_status(y) == CAIRO_STATUS_SUCCESS;
  int w = ok ? cairo_image_surface_get_width(x) : 0, h = ok ? cairo_image_surface_get_height(x) : 0;
  if (!ok)
    why = "cannot be read";
  else if (w != cairo_image_surface_get_width(y) || h != cairo_image_surface_get_height(y))
    ok = false, why = "size differs";
  if (ok) {
    // Both come from the same writer, so the formats agree; every format here is 32 bits a pixel.
    cairo_surface_flush(x), cairo_surface_flush(y);
    const unsigned char *px = cairo_image_surface_get_data(x), *py = cairo_image_surface_get_data(y);
    int sx = cairo_image_surface_get_stride(x), sy = cairo_image_surface_get_stride(y);
    double sum = 0;
    long over = 0;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        uint32_t p = reinterpret_cast<const uint32_t*>(px + r * sx)[c];
        uint32_t q = reinterpret_cast<const uint32_t*>(py + r * sy)[c];
        int worst = 0;
        for (int shift : {0, 8, 16, 24}) {
          int diff = std::abs(channel(p, shift) - channel(q, shift));
          worst = std::max(worst, diff), sum += diff;
        }
        d.max = std::max(d.max, worst);
        if (worst > tolerance) ++over;
      }
    d.mean = sum / (4.0 * w * h), d.over = double(over) / (double(w) * h);
  }
  cairo_surface_destroy(x), cairo_surface_destroy(y);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: er_compare_pngs BEFORE_DIR AFTER_DIR [TOLERANCE]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  int tolerance = argc > 3 ? std::atoi(argv[3]) : 255;
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(argv[1]))
    if (e.path().extension() == ".png") names.insert(e.path().filename().string());
  int failed = 0;
  std::printf("%-32s %5s %8s %8s\n", "screen", "max", "mean", "over");
  for (const std::string& n : names) {
    Difference d;
    std::string why;
    if (!compare((fs::path(argv[1]) / n).string(), (fs::path(argv[2]) / n).string(), tolerance, d, why)) {
      std::printf("%-32s %s\n", n.c_str(), why.c_str());
      ++failed;
      continue;
    }
    std::printf("%-32s %5d %8.4f %7.4f%%\n", n.c_str(), d.max, d.mean, 100 * d.over);
    if (d.over > 0) ++failed;
  }
  return failed ? 1 : 0;
}
