"""Writes the embedded assets into one C++ source, each packed by LZMA, unpacked once on first use
(runtime/lzma_unpack.cpp). The browser build carries its assets so: gzip on the wire leaves them a sixth
larger. The native build writes the same source under another name for the test that unpacks every asset
back to the plain copy (tests/runtime/lzma_unpack_test.cpp).

    squeeze_assets.py NAME OUT.cpp FILE...

NAME (embeddedAsset, as assets/embed.cmake writes it) gives a view of one asset's bytes, NAMEs the map of
every asset's name to its bytes, NAMEPacked one asset's packed bytes and its size.
"""
import lzma
import os
import sys


def pack(data):
    """The smallest of a few literal settings: one properties byte, then the raw LZMA1 stream."""
    best = None
    for lc in range(0, 4):
        for pb in range(0, 3):
            filters = [{"id": lzma.FILTER_LZMA1, "preset": 9 | lzma.PRESET_EXTREME, "lc": lc, "lp": 0, "pb": pb,
                        "dict_size": 1 << 20}]
            stream = bytes([lc + 45 * pb]) + lzma.compress(data, format=lzma.FORMAT_RAW, filters=filters)
            if best is None or len(stream) < len(best):
                best = stream
    return best


def literal(data):
    """Bytes as \\xHH escapes in string literals of 64 bytes a line: exact for any content."""
    lines = []
    for i in range(0, len(data), 64):
        lines.append('"' + "".join(f"\\x{b:02x}" for b in data[i:i + 64]) + '"')
    return "\n    ".join(lines) if lines else '""'


def main():
    function, out, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    arrays, rows = [], []
    for i, path in enumerate(files):
        with open(path, "rb") as f:
            data = f.read()
        packed = pack(data)
        arrays.append(f"const char kPacked{i}[] =\n    {literal(packed)};\n")
        rows.append(f'    {{"{os.path.basename(path)}", {{kPacked{i}, {len(packed)}}}, {len(data)}}},\n')
    text = f"""// Written by assets/gen/squeeze_assets.py from the asset files.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/lzma_unpack.h"

namespace er {{

namespace {{

{"".join(arrays)}
struct Packed {{
  const char* name;
  std::string_view bytes;
  std::size_t size;
}};

const Packed kAssets[] = {{
{"".join(rows)}}};

}}  // namespace

// An asset that does not unpack is left out, as if it were missing from the build.
const std::map<std::string, std::string>& {function}s() {{
  static const std::map<std::string, std::string> assets = [] {{
    std::map<std::string, std::string> unpacked;
    for (const Packed& p : kAssets)
      if (std::optional<std::string> bytes = lzmaUnpack(p.bytes, p.size)) unpacked.emplace(p.name, std::move(*bytes));
    return unpacked;
  }}();
  return assets;
}}

// A view of the unpacked copy, which lives as long as the program.
std::optional<std::string_view> {function}(std::string_view name) {{
  auto it = {function}s().find(std::string(name));
  if (it == {function}s().end()) return std::nullopt;
  return std::string_view(it->second);
}}

std::pair<std::string_view, std::size_t> {function}Packed(std::string_view name) {{
  for (const Packed& p : kAssets)
    if (p.name == name) return {{p.bytes, p.size}};
  return {{}};
}}

}}  // namespace er
"""
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out + ".tmp", "w") as f:
        f.write(text)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
