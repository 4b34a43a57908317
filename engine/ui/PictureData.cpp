/*
 * Reads the width and height from a picture's header and makes a sprite of that size, or returns
 * null when a check fails.
 */
#include "engine/ui/PictureData.h"

#include <stb/stb_image.h>

namespace engine {

namespace {
constexpr int kMaxSide = 4096;
}

std::shared_ptr<Sprite> SpriteFromPictureBytes(std::string name, std::string_view bytes) {
  // The cap is 64 MiB, which also keeps the size within the int that stb_image takes.
  if (bytes.empty() || bytes.size() > (1u << 26)) return nullptr;
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                             &channels)) {
    return nullptr;
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  return Sprite::Create(std::move(name), {static_cast<float>(w), static_cast<float>(h)});
}

}  // namespace engine
