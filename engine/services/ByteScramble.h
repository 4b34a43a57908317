#pragma once
// The record save service's byte scramble: keyless, keeps the length, and undone exactly by
// Unscramble. It only keeps the stored text from being read or edited at a glance; it is not
// protection. The transform is part of the stored format and must never change.
#include <cstdint>
#include <span>

namespace engine {

void Scramble(std::span<uint8_t> bytes);
void Unscramble(std::span<uint8_t> bytes);

}  // namespace engine
