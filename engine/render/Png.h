#pragma once
// Screenshots as PNG files: RGBA pixels, top row first.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, top row first

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y) from the top-left corner, as 0xRRGGBBAA.
  std::uint32_t At(int x, int y) const;
};

// False with the reason in *why when the file cannot be written or read.
bool WritePng(const std::string& path, const Pixels& pixels, std::string* why);
bool ReadPng(const std::string& path, Pixels* out, std::string* why);

}  // namespace engine::render
