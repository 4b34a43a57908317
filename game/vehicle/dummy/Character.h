#pragma once
// Marks the ragdoll dummy and names the hip body that receives the throw.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class Character : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> hips;
  std::string_view TypeName() const override { return "Character"; }
};
