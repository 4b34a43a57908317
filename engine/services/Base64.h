#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding). Decoding is strict: anything that is not the
// canonical encoding of some bytes is reported as invalid instead of being guessed at.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes);
// nullopt when the text is not valid Base64 (bad length, foreign character, misplaced padding,
// non-zero bits after the last byte).
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
