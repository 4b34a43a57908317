#pragma once
// The dummy's landing sensor: the first contact with the ground plane ("Plane") raises DummyEvents::landed.
// A wreck switches it off, so a ragdoll landing then ends no level.
#include "engine/core/Component.h"

class FallDetection : public engine::Component {
 public:
  bool FirstCol = false;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "FallDetection"; }
};
