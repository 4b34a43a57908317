#include "engine/services/ByteScramble.h"

#include <cstddef>

namespace engine {
namespace {

// Each byte is mixed with a position-dependent pad and the previous output byte, then rotated, so a
// change in one byte shows in every byte after it.
constexpr uint8_t Pad(size_t i) { return static_cast<uint8_t>(0x5B + 0x9D * (i & 0xFF) + (i >> 8)); }
constexpr uint8_t RotL3(uint8_t v) { return static_cast<uint8_t>((v << 3) | (v >> 5)); }
constexpr uint8_t RotR3(uint8_t v) { return static_cast<uint8_t>((v >> 3) | (v << 5)); }

}  // namespace

void Scramble(std::span<uint8_t> bytes) {
  uint8_t prev = 0xC3;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t out = RotL3(static_cast<uint8_t>(bytes[i] ^ prev ^ Pad(i)));
    bytes[i] = out;
    prev = out;
  }
}

void Unscramble(std::span<uint8_t> bytes) {
  uint8_t prev = 0xC3;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t in = bytes[i];
    bytes[i] = static_cast<uint8_t>(RotR3(in) ^ prev ^ Pad(i));
    prev = in;
  }
}

}  // namespace engine
