#pragma once
// Placement record of a placed object: pose, scale, and field settings applied by component type and
// field name.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

class WorldPositionAndRotation {
 public:
  // One field setting; the first set flag in the order bool, float, int, 2- and 3-vector picks the value.
  struct AdditionalSetups {
    std::string typeToFind;
    std::string fieldName;
    // Instance members that are not public; the field registry holds only instance fields.
    int bindingFlags = 36;
    bool isBool = false, isFloat = false, isInt = false, isVector2 = false, isVector3 = false;
    bool boolValue = false;
    float floatValue = 0.f;
    int intValue = 0;
    engine::Vector2 vector2Value;
    engine::Vector3 vector3Value;
  };

  WorldPositionAndRotation() = default;
  WorldPositionAndRotation(engine::Vector3 position, engine::Quaternion rot, engine::Vector3 scl)
      : worldPosition(position), rotation(rot), scale(scl) {}

  engine::Vector3 worldPosition;
  engine::Quaternion rotation = engine::Quaternion::identity;
  engine::Vector3 scale = engine::Vector3::one;
  std::vector<AdditionalSetups> AdditionalSetupsList;

  const engine::Vector3& WorldPosition() const { return worldPosition; }
  const engine::Quaternion& Rotation() const { return rotation; }
  const engine::Vector3& Scale() const { return scale; }

  // In list order. A missing type, field or component ends the list; a value of the wrong type for
  // its field, or a setting without a value, is skipped with a log line.
  void ApplyAdditionalSettingsOn(engine::GameObject& spawned) const;
};
