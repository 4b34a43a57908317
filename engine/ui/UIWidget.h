#pragma once
// The 2D touch-widget package (distinct from the canvas UI): retained-mode widgets placed by their
// Transform (world x, y in screen pixels, centred on the position) with a size, an alpha and a depth
// (higher depth on top for touches).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/media/Rect.h"

namespace engine {

class UIWidget : public Component {
 public:
  Color color = Color::white();
  int depth = 0;
  int width = 100, height = 100;
  bool takesTouches = false;  // the widget's touch box (a collider in the original package)

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a < 0 ? 0 : (a > 1 ? 1 : a); }
  // Own alpha times the alphas of the widgets above it.
  float finalAlpha() const;
  // Screen rectangle from the world position and scale.
  Rect screenRect() const;
};

class UILabel : public UIWidget {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int fontSize = 20;
  std::string_view TypeName() const override { return "UILabel"; }

 private:
  std::string text_;
};

class UISprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  std::string spriteName;
  std::string atlas;
  Type type = Type::Simple;
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  std::string_view TypeName() const override { return "UISprite"; }

 private:
  float fill_ = 1.f;
};

}  // namespace engine
