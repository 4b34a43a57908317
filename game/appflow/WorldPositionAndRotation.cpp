#include "game/appflow/WorldPositionAndRotation.h"

#include "engine/core/FieldRegistry.h"

void WorldPositionAndRotation::ApplyAdditionalSettingsOn(engine::GameObject& spawned) const {
  for (const AdditionalSetup& s : AdditionalSetupsList) {
    engine::FieldValue value;
    if (s.isBool) {
      value = s.boolValue;
    } else if (s.isFloat) {
      value = s.floatValue;
    } else if (s.isInt) {
      value = s.intValue;
    } else if (s.isVector2) {
      value = s.vector2Value;
    } else if (s.isVector3) {
      value = s.vector3Value;
    } else {
      if (!engine::FieldRegistry::Has(s.typeToFind, s.fieldName)) return;
      continue;
    }
    if (!engine::FieldRegistry::Apply(spawned, s.typeToFind, s.fieldName, value)) return;
  }
}
