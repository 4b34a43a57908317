#pragma once
// Scales a root canvas to the screen: constant pixel size, or with the screen against a reference
// resolution (matching width, height or a blend of both in log space).
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;  // 0 = width, 1 = height
  float scaleFactor = 1.f;         // for ConstantPixelSize
  float referencePixelsPerUnit = 100.f;
  float defaultSpriteDPI = 96.f;

  // The scale for a screen of the given size in pixels.
  float ComputeScale(Vector2 screen, float dpi) const;
  float currentScale() const;  // for the current screen

  std::string_view TypeName() const override { return "CanvasScaler"; }
};

}  // namespace engine
