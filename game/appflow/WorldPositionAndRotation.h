#pragma once
// Placement record of a spawned object: pose, scale and field settings applied by component type and
// field name.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

class WorldPositionAndRotation {
 public:
  struct AdditionalSetup {
    std::string typeToFind;
    std::string fieldName;
    int bindingFlags = 0;
    bool isBool = false, isFloat = false, isInt = false, isVector2 = false, isVector3 = false;
    bool boolValue = false;
    float floatValue = 0.f;
    int intValue = 0;
    engine::Vector2 vector2Value;
    engine::Vector3 vector3Value;
  };

  engine::Vector3 worldPosition;
  engine::Quaternion rotation = engine::Quaternion::identity;
  engine::Vector3 scale = engine::Vector3::one;
  std::vector<AdditionalSetup> AdditionalSetupsList;

  // In list order; stops at the first setting whose type, field or component is missing.
  void ApplyAdditionalSettingsOn(engine::GameObject& spawned) const;
};
