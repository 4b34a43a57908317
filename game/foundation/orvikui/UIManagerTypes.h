/*
 * Plain data for styling shared elements. A state holds a show type, a colour and a sprite, and a
 * custom element pairs such a state with a name. The setters change the state in place and return
 * it, so calls can be chained; nothing here applies the values to a scene object.
 */
#pragma once
// How a view wants the shared elements (the money bar and named custom elements) to look.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/ui/Sprite.h"

namespace Orvik::UI {

struct UIManagerTypes {
  // Selects the fade time.
  enum class EnTypeUI : int32_t { SCREEN = 0, WINDOW = 1, NOTIFICATION = 2 };
  enum class EnTypeShow : uint32_t { SHOW = 0, HIDE = 1, CUSTOM = 2 };

  struct ElementState {
    EnTypeShow showType = EnTypeShow::SHOW;
    engine::Color colorElement = engine::Color::white();
    // Null until set. Copying a state copies this pointer, so the copies share one sprite.
    std::shared_ptr<const engine::Sprite> spriteElement;

    EnTypeShow ShowType() const { return showType; }
    const engine::Color& ColorElement() const { return colorElement; }
    const std::shared_ptr<const engine::Sprite>& SpriteElement() const { return spriteElement; }
    ElementState& SetShow(EnTypeShow t) {
      showType = t;
      return *this;
    }
    ElementState& SetColor(engine::Color c) {
      colorElement = c;
      return *this;
    }
    ElementState& SetSprite(std::shared_ptr<const engine::Sprite> s) {
      spriteElement = std::move(s);
      return *this;
    }
  };

  struct CustomElement {
    std::string name;
    ElementState elementState;
  };
};

}  // namespace Orvik::UI
