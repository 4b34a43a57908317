#pragma once
// A canvas picture: a sprite by name, colour tint, and the filled type used for bars and radial timers.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Sprite> overrideSprite;  // shown instead of sprite when set (sprite swaps)
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to 0..1
  // The sprite shown now.
  const Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
  std::string spriteName() const { return activeSprite() ? activeSprite()->name() : std::string(); }

  Vector2 NativeSize() const override;
  std::string_view TypeName() const override { return "Image"; }

 private:
  float fillAmount_ = 1.f;
};

// An invisible graphic that only takes touches (a transparent touch area).
class TouchArea : public Graphic {
 public:
  TouchArea() { color = Color::clear(); }
  std::string_view TypeName() const override { return "TouchArea"; }
};

}  // namespace engine
