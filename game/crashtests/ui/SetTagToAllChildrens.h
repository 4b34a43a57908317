#pragma once
// Tags every collider under the object (the car tag by default) when it starts.
#include <string>

#include "engine/core/Component.h"
#include "game/vehicle/dummy/FallDetection.h"

class SetTagToAllChildrens : public engine::Component {
 public:
  std::string TagToSet = "car";
  void Start() override;
  std::string_view TypeName() const override { return "SetTagToAllChildrens"; }
};
