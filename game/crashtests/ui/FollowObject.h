#pragma once
// Keeps to another object with world and local offsets, optionally turning with it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/dummy/FallDetection.h"

class FollowObject : public engine::Component {
 public:
  engine::Ref<engine::Transform> ObjectToFollow;
  engine::Vector3 WorldOffset, LocalOffset;
  bool MatchRotation = false;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "FollowObject"; }
};
