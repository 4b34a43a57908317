/*
 * Writes and reads 8-bit RGBA images through libpng's simplified API, in which a zeroed png_image
 * with its version set carries the size, format and error text. Both directions use tightly packed
 * rows, matching how Pixels::At finds a pixel.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::render {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::uint32_t Pixels::At(int x, int y) const {
  // Outside the image the result is 0, the same as a fully transparent black pixel.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  // In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool WritePng(const std::string& path, const Pixels& pixels, std::string* why) {
  // libpng gets no buffer length and trusts width and height, so a short buffer would be read past
  // its end.
  if (pixels.empty() || pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
    *why = "no pixels to write";
    return false;
  }
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) {
    *why = std::string("cannot open for writing: ") + std::strerror(errno);
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.width);
  image.height = static_cast<png_uint_32>(pixels.height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_stdio(&image, f.get(), 0, pixels.rgba.data(), 0, nullptr)) {
    *why = std::string("cannot encode: ") + image.message;
    return false;
  }
  // Flushing here brings out errors in buffered writes, which FileCloser would drop because it
  // ignores the result of fclose.
  if (std::fflush(f.get()) != 0) {
    *why = std::string("cannot write: ") + std::strerror(errno);
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, Pixels* out, std::string* why) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    *why = image.message;
    return false;
  }
  // Must be set before PNG_IMAGE_SIZE, which depends on the format; it also makes libpng convert
  // other PNG kinds to RGBA.
  image.format = PNG_FORMAT_RGBA;
  // Decoding into a local leaves *out untouched on failure.
  Pixels p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
    *why = image.message;
    png_image_free(&image);
    return false;
  }
  *out = std::move(p);
  return true;
}

}  // namespace engine::render
