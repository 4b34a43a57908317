#pragma once
// Placeholder art for sprites: the game ships no pictures, so each sprite name turns into a drawing
// through one table: stars (full or outlined by the sprite set), simple icons, and for any other name a
// rounded panel in its tint with its name small in a corner. Screens that bring new sprite names add
// rows to the table.
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/UiRenderer.h"

namespace engine::render {

enum class Art {
  None,  // no sprite: a plain rectangle
  Panel,
  StarFull,
  StarOutline,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Lock,
  Play,
  Pause,
  Restart,
  Garage,
  Menu,
  Video,
  Coin,
};

// The art for a sprite name (Panel for names the table does not know, None for no name).
Art ArtFor(std::string_view spriteName);
bool IsIcon(Art art);

// The shapes of an icon or star drawn in `color` into the centred square of `box`.
void AddArt(Art art, const ScreenQuad& box, Color color, const std::string& source, std::vector<UiShape>* out);
// A rounded panel filling `box`.
void AddRoundedPanel(const ScreenQuad& box, Color color, const std::string& source, std::vector<UiShape>* out);

}  // namespace engine::render
