/*
 * Checks Base64Encode and Base64Decode against fixed vectors, by round trips over binary data, and
 * with text the strict decoder must refuse by returning an empty optional.
 */
#include "engine/services/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesRfcVectorsAndDecodesThemBack) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
    auto back = Base64Decode(encoded);
    ASSERT_TRUE(back) << encoded;
    EXPECT_EQ(*back, Bytes(plain));
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::vector<uint8_t> all;
  // Values run down from 255 to 0. Cutting 0 to 4 bytes off the end gives lengths 256 to 252,
  // which cover all three remainders modulo 3 and so each form of padding.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
  for (size_t n = 0; n < 5; ++n) {
    std::vector<uint8_t> part(all.begin(), all.end() - static_cast<long>(n));
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part);
  }
}

TEST(Base64, RejectsInvalidText) {
  for (std::string_view bad : {"A", "AB", "ABC", "AB=C", "A===", "====", "Zg=a", "Zm9v\n", "Zm 9", "Zm9v====",
                               "Zh==",  // non-zero bits after the last byte
                               "Zm9=", "Z-8=", "Zm8=Zm8="}) {
    EXPECT_FALSE(Base64Decode(bad)) << bad;
  }
}

}  // namespace
}  // namespace engine
