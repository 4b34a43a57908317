#pragma once
// The safe-area service: turns the screen's safe area into normalised anchors for canvas rectangles
// and into edge insets in canvas units.
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "game/foundation/orviknotch/Singleton.h"

namespace Orvik::Notch {

class NotchManager : public Singleton<NotchManager> {
 public:
  using Anchors = std::pair<engine::Vector2, engine::Vector2>;  // minimum, maximum

  engine::Ref<engine::CanvasScaler> canvasScaler;  // needed by the insets only
  bool simulateInEditor = false;
  float sizeMultiply = 0.95f;  // top anchor factor on Android API levels 26 and 27

  // Computed on the first request, then cached for the life of this service.
  Anchors GetAnchors();
  float GetDownOffset() const;
  float GetUpOffset() const;
  float GetLeftOffset() const;
  float GetRightOffset() const;

  // The number after the first "-" of an operating-system description (the Android API level), or -1.
  static int ParseApiLevel(std::string_view osDescription);

 private:
  enum class Edge { Down, Up, Left, Right };
  float Inset(Edge edge) const;
  static float MapValue(float value, float inMin, float inMax, float outMin, float outMax);

  Anchors anchors{{0, 0}, {0, 0}};
};

}  // namespace Orvik::Notch
