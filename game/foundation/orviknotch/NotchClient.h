#pragma once
// Fits its panel into the safe area once, when it starts; listed children keep their world height.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Orvik::Notch {

class NotchClient : public engine::Component {
 public:
  bool isIgnoreRight = true;
  std::vector<engine::Ref<engine::RectTransform>> ignoredObjects;

  void Start() override { ApplySafeArea(); }
  void ApplySafeArea();

 private:
  void Remember();
  void Apply();

  std::vector<engine::Ref<engine::Transform>> parents;
  std::vector<float> positionY;
};

}  // namespace Orvik::Notch
