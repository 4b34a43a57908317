#pragma once
// The package's wheel: a wheel collider, the visual wheel model it turns, and its damage state.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

class CarWheel : public Component {
 public:
  // The engine wheel collider on this object (added when missing).
  WheelCollider* wheelCollider() const { return collider_.get(); }
  Ref<Transform> wheelModel;
  // Tilt of a damaged wheel, degrees, added to the camber while Damaged.
  float DamageCamber = 0.f;
  bool Damaged = false;
  float camber = 0.f;
  // Whether the engine drives, the brake holds, the steering turns and the handbrake locks this wheel.
  bool canPower = false;
  bool canSteer = false;
  bool canBrake = true;
  bool canHandbrake = false;

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "CarWheel"; }

 private:
  Ref<WheelCollider> collider_;
};

}  // namespace engine
