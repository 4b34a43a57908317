#pragma once
// An obstacle worth points: the first player or computer car that touches it takes them, once. A
// running ramp jump is told of them; a template car counts them itself.
#include <string>

#include "engine/core/Component.h"

class V_Obstable : public engine::Component {
 public:
  std::string obstacleName = "Obstacle";
  int points = 10;
  bool isCrashed = false;
  bool isSleeping = false;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "V_Obstable"; }
};

// Puts an object and everything under it, inactive objects included, on a layer.
void SetLayerRecursively(engine::GameObject* root, int layer);
