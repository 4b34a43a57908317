#pragma once
// Pictures that arrive as file bytes (a downloaded icon): a sprite over the whole picture, sized from
// the file's header. Headless nothing is decoded beyond the header.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine {

// None when the bytes are not a picture format the engine reads (PNG, JPEG, GIF, BMP) or are too large.
std::shared_ptr<Sprite> SpriteFromPictureBytes(std::string name, std::string_view bytes);

}  // namespace engine
