#pragma once
// Keeps the particle systems below it small on the lower quality settings.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ParticleReducer : public engine::Component {
 public:
  static constexpr int kMaxParticles = 50;
  void Start() override;
  std::string_view TypeName() const override { return "ParticleReducer"; }

 private:
  engine::Routine Reduce();
};
