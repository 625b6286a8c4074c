// The assets as the browser build carries them, packed by LZMA, unpack to exactly the bytes the native
// build embeds plainly; a damaged stream is refused, never read past its end.
#include "runtime/lzma_unpack.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace er {

const std::map<std::string, std::string>& embeddedAssets();
const std::map<std::string, std::string>& squeezedAssets();
std::optional<std::string_view> squeezedAsset(std::string_view name);
std::pair<std::string_view, std::size_t> squeezedAssetPacked(std::string_view name);

namespace {

TEST(LzmaUnpack, EveryPackedAssetUnpacksToThePlainCopy) {
  const auto& plain = embeddedAssets();
  const auto& unpacked = squeezedAssets();
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(unpacked.size(), plain.size());
  for (const auto& [name, bytes] : plain) {
    SCOPED_TRACE(name);
    auto it = unpacked.find(name);
    ASSERT_NE(it, unpacked.end());
    EXPECT_TRUE(it->second == bytes);  // not EXPECT_EQ: the symbol pack is 200 KB of binary
    EXPECT_LT(squeezedAssetPacked(name).first.size(), bytes.size());
    std::optional<std::string_view> view = squeezedAsset(name);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->data(), it->second.data()) << "read in place, not copied";
  }
  EXPECT_FALSE(squeezedAsset("no such asset"));
}

TEST(LzmaUnpack, ADamagedOrShortStreamIsRefused) {
  const auto [packed, size] = squeezedAssetPacked("symbols.bin");
  ASSERT_GT(size, 0u);
  std::string stream(packed);
  ASSERT_TRUE(lzmaUnpack(stream, size));
  EXPECT_FALSE(lzmaUnpack(stream.substr(0, stream.size() / 2), size)) << "cut in half";
  EXPECT_FALSE(lzmaUnpack(stream.substr(0, 3), size)) << "no whole range coder start";
  EXPECT_FALSE(lzmaUnpack("", size)) << "empty";
  EXPECT_FALSE(lzmaUnpack(std::string(1, char(225)) + stream.substr(1), size)) << "properties out of range";
  std::string badStart = stream;
  badStart[1] = 1;  // the range coder's first byte is always zero
  EXPECT_FALSE(lzmaUnpack(badStart, size));
  // More output asked of the stream than it holds: the end marker is met first.
  EXPECT_FALSE(lzmaUnpack(stream, size + 1));
  // Less is the stream's first bytes.
  std::optional<std::string> head = lzmaUnpack(stream, 1000);
  ASSERT_TRUE(head);
  EXPECT_EQ(*head, squeezedAssets().at("symbols.bin").substr(0, 1000));
}

// Bits flipped anywhere, the stream cut anywhere: refused or of the asked size, never a read or write
// outside (the sanitized pass sees every one).
TEST(LzmaUnpack, RandomDamageIsRefusedOrGivesTheAskedSize) {
  const auto [packed, size] = squeezedAssetPacked("sounds.json");
  ASSERT_GT(size, 0u);
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    std::string stream(packed);
    for (unsigned flips = 1 + rng() % 4; flips > 0; --flips)
      stream[rng() % stream.size()] ^= char(1 << rng() % 8);
    if (i % 3 == 0) stream.resize(rng() % stream.size());
    std::optional<std::string> out = lzmaUnpack(stream, size);
    if (out) {
      EXPECT_EQ(out->size(), size);
    }
  }
}

}  // namespace

}  // namespace er
