#pragma once
// Unpacks an LZMA stream: how the browser build carries its embedded data, which gzip alone leaves a sixth
// larger on the wire.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace er {

// `packed` is one properties byte (lc + 9 * lp + 45 * pb, as in an .lzma header) followed by a raw LZMA1
// stream of at least `size` bytes of output; what follows those bytes (an end marker) is not read.
// Nothing when the stream is damaged or shorter.
std::optional<std::string> lzmaUnpack(std::string_view packed, std::size_t size);

}  // namespace er
