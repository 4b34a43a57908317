/*
 * Replays the stored field settings onto a spawned object through the field registry, in list
 * order. For each entry the type flags pick which stored value is wrapped in a FieldValue, and the
 * outcome of the write decides whether the rest of the list still runs.
 */
#include "game/appflow/WorldPositionAndRotation.h"

#include "engine/core/FieldRegistry.h"
#include "engine/core/Log.h"

void WorldPositionAndRotation::ApplyAdditionalSettingsOn(engine::GameObject& spawned) const {
  using Result = engine::FieldRegistry::Result;
  for (const AdditionalSetups& s : AdditionalSetupsList) {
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
      // With no flag set there is nothing to write, but the field is still looked up, so an
      // unknown name ends the list here too.
      if (!engine::FieldRegistry::Has(s.typeToFind, s.fieldName)) {
        engine::Debug::LogWarning("[WorldPositionAndRotation] unknown field " + s.typeToFind + "." + s.fieldName +
                                  ", the rest skipped");
        return;
      }
      engine::Debug::LogWarning("[WorldPositionAndRotation] no value chosen for " + s.typeToFind + "." + s.fieldName +
                                ", skipped");
      continue;
    }
    Result r = engine::FieldRegistry::Set(spawned, s.typeToFind, s.fieldName, value);
    // Other failures, such as a value of the wrong type, move on to the next entry.
    if (r == Result::UnknownField || r == Result::NoComponent) return;
  }
}
