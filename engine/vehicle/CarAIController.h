#pragma once
// The package's computer driver: follows the waypoints of a container or chases a target. A chased
// target can be given, or is picked up by the trigger sphere on the child named "Detector".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace engine {

class CarController;
class Collider;
class SphereCollider;

// An ordered path of waypoints (its children, in order).
class CarWaypointsContainer : public Component {
 public:
  std::vector<Ref<Transform>> waypoints;
  // Takes the children as the path when no waypoints were given.
  void Awake() override;
  std::string_view TypeName() const override { return "CarWaypointsContainer"; }
};

class CarAIController : public Component {
 public:
  enum class AIType { FollowWaypoints = 0, ChaseTarget = 1 };

  AIType navigatorType = AIType::FollowWaypoints;
  Ref<CarWaypointsContainer> waypointsContainer;
  int currentWaypoint = 0;
  float waypointRadius = 8.f;
  Ref<Transform> targetChase;
  bool useTargetTag = true;
  std::string targetTag = "Player";
  bool limitSpeed = false;
  float maximumSpeed = 100.f;  // km/h
  float detectorRadius = 100.f;
  float wideRayLength = 20.f;
  float tightRayLength = 20.f;
  bool smoothedSteer = true;
  // A car pushing against something without moving backs off for a moment and tries again.
  float stuckSpeed = 3.f;   // km/h
  float stuckTime = 1.5f;   // seconds
  float reverseTime = 1.5f;  // seconds
  // Obstacle layers the rays look for.
  int obstacleLayers = -1;

  CarController* car() const { return car_.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override { OnTriggerEnter(other); }
  std::string_view TypeName() const override { return "CarAIController"; }

 private:
  void EnsureDetector();
  Ref<CarController> car_;
  Ref<SphereCollider> detector_;
  float steer_ = 0.f;
  float stuckFor_ = 0.f;
  float reverseLeft_ = 0.f;
};

}  // namespace engine
