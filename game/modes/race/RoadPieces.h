#pragma once
// What every fall-cars road piece carries: its path markers, its finish line, the fall-off zone under
// the road, and the object sets that switch for the race.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class FallCarsFinish;

// On the root of every piece template.
class FallCarsRoadPeace : public engine::Component {
 public:
  engine::Ref<engine::Transform> pathContainer;  // its children are the piece's path markers, in driving order
  engine::Ref<class RoadPeaceFall> road;
  std::string_view TypeName() const override { return "FallCarsRoadPeace"; }
};

class RoadPeaceFall : public engine::Component {
 public:
  engine::Ref<FallCarsFinish> finish;
  std::string_view TypeName() const override { return "RoadPeaceFall"; }
};

// The piece's finish line. Only the third middle piece's decides the race: armed 5.5 s of game time
// after its first frame, the first car to cross it ends the race as a loss unless it is the player's;
// either way it disarms after that car.
class FallCarsFinish : public engine::Component {
 public:
  static constexpr float kArmDelay = 5.5f;
  static constexpr int kDecidingPiece = 2;

  std::vector<engine::Ref<engine::Rigidbody>> rbs;  // not used in play
  int index = 0;
  bool isActive = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "FallCarsFinish"; }
};

// The fall-off zone under the road: the player's car falling into it loses the race.
class FallCarsDeathTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "FallCarsDeathTrigger"; }
};

// Marks the start piece.
class FallCarsStart : public engine::Component {
 public:
  std::string_view TypeName() const override { return "FallCarsStart"; }
};

// Objects a shared level switches for the race: `off` off, then `on` on; nothing in other modes.
class FallSwitcher : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> off;
  std::vector<engine::Ref<engine::GameObject>> on;
  void Start() override;
  std::string_view TypeName() const override { return "FallSwitcher"; }
};

// A racing car's body behind a collider: the body it is attached to when that carries a car
// controller of either car package, else none.
engine::Rigidbody* RacingCarBody(engine::Collider* other);
