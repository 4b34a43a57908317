#pragma once
// The walk-in garage's own logic around `GarageController`: the player on foot, moved by the on-screen
// walking controls (or the arrow keys), the spots beside the cars that make the car in front of the
// player the garage's current car, and the seat that gets the player in and out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Text.h"

class CarPhysicsController;
class CarTouchControl;
class GarageController;

class WalkInPlayer : public engine::Component {
 public:
  static constexpr float kBodyRadius = 0.4f, kChestHeight = 1.f;
  float speed = 4.f;         // metres per second
  float turnSpeed = 120.f;   // degrees per second
  engine::Ref<CarTouchControl> forward, back, left, right;
  // The floor the player may walk on, in world x and z.
  engine::Vector2 areaMin{-10.f, -10.f}, areaMax{10.f, 10.f};

  void Update() override;
  std::string_view TypeName() const override { return "WalkInPlayer"; }
};

// Beside one showroom car: while the player stands within `radius` and no other car is chosen, this
// car is the garage's current car and its stats are shown.
class GarageCarSpot : public engine::Component {
 public:
  engine::Ref<GarageController> garage;
  engine::Ref<WalkInPlayer> player;
  engine::Ref<CarPhysicsController> car;
  float radius = 3.f;

  void Update() override;
  std::string_view TypeName() const override { return "GarageCarSpot"; }

 private:
  bool near_ = false;
};

// Getting in starts the car's engine and seats the player; getting out puts them back on foot.
class WalkInSeat : public engine::Component {
 public:
  engine::Ref<GarageController> garage;
  engine::Ref<WalkInPlayer> player;

  void GetIn();
  void GetOut();
  bool seated() const { return seated_; }
  std::string_view TypeName() const override { return "WalkInSeat"; }

 private:
  bool seated_ = false;
};
