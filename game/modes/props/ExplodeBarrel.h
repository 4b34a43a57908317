#pragma once
// An explosive barrel: a car tagged "Player" or "AI" that touches it sets it off; the blast damages
// every car in reach once through its hit points and throws the bodies around it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

class ExplodeBarrel : public engine::Component {
 public:
  static constexpr float radius = 5.f;
  static constexpr float power = 500.f;
  engine::Ref<engine::GameObject> Barrel;            // the intact barrel
  engine::Ref<engine::GameObject> ExplosionEffect;

  bool didExplode() const { return _didExploded; }
  void Explode();

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "ExplodeBarrel"; }

 private:
  engine::Routine RemoveLater();
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Collider> _collider;
  bool _didExploded = false;
};
