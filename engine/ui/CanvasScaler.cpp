/*
 * Computes the canvas scale factor from the screen size and density; nothing is cached, so a
 * screen change shows on the next call.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/media/Screen.h"

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screen, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
      return dpi > 0 ? dpi / defaultSpriteDPI : 1.f;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
  float wr = screen.x / referenceResolution.x;
  float hr = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the whole reference area on screen; the larger one, below, fills
      // the screen and may crop it.
      return std::min(wr, hr);
    case ScreenMatchMode::Shrink:
      return std::max(wr, hr);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5 give
  // 1, where a plain average would give 1.25.
  return std::exp2(std::log2(wr) * (1 - m) + std::log2(hr) * m);
}

float CanvasScaler::currentScale() const {
  return ComputeScale({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Screen::dpi());
}

}  // namespace engine
