/*
 * Checks that Unscramble reverses Scramble at several lengths, that the output bytes stay fixed,
 * and that a changed byte affects itself and what follows but nothing before it.
 */
#include "engine/services/ByteScramble.h"

#include <gtest/gtest.h>

#include <numeric>

namespace engine {
namespace {

TEST(ByteScramble, KeepsLengthAndIsUndoneExactly) {
  for (size_t n : {0u, 1u, 2u, 255u, 256u, 257u, 4096u}) {
    std::vector<uint8_t> plain(n);
    // The uint8_t counter wraps from 255 to 0, so lengths above 256 repeat values and the plain
    // data still covers the whole byte range.
    std::iota(plain.begin(), plain.end(), uint8_t{7});
    auto bytes = plain;
    Scramble(bytes);
    EXPECT_EQ(bytes.size(), n);
    if (n > 8) {
      EXPECT_NE(bytes, plain);
    }
    Unscramble(bytes);
    EXPECT_EQ(bytes, plain);
  }
}

TEST(ByteScramble, IsFixedForever) {
  // Stored records depend on this exact transform; changing it makes earlier saves unreadable.
  std::vector<uint8_t> bytes = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF};
  Scramble(bytes);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xC4, 0xE9, 0xE3, 0x8E, 0x0A, 0xCC, 0xD1}));
}

TEST(ByteScramble, ChangeInOneByteSpreadsToTheRest) {
  std::vector<uint8_t> a(16, 0), b(16, 0);
  b[3] = 1;
  Scramble(a);
  Scramble(b);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(a[i], b[i]);
  for (size_t i = 3; i < 16; ++i) EXPECT_NE(a[i], b[i]) << i;
}

}  // namespace
}  // namespace engine
