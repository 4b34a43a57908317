#pragma once
// The finish zone of a level and the small level components around it: follow camera, distance
// bar, dummy landing, push and no-gravity zones, camera zones and button, tagger, follower, lights.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarCamera.h"
#include "game/vehicle/CarPhysicsController.h"

class FinishFollowingCamera : public engine::Component {
 public:
  static inline engine::Ref<FinishFollowingCamera> Instance;
  engine::Ref<engine::Transform> targetPos;
  bool sliding = false;
  float SlideSpeed = 10.f;
  float distance2target = 5.f;
  void StartFollow(engine::Transform* target);
  void StopFollow();
  void Awake() override { Instance = this; }
  void Update() override;
  std::string_view TypeName() const override { return "FinishFollowingCamera"; }
};

class FinishTrigger : public engine::Component {
 public:
  static inline engine::Ref<FinishTrigger> Instance;
  bool triggered = false;
  bool gameEnd = false;
  engine::Ref<CarPhysicsController> car;
  engine::Ref<engine::CarCamera> carCamera;
  engine::Ref<engine::GameObject> SlidingCamera;
  engine::Ref<FinishFollowingCamera> _slidingCamera;
  float AutoEndTimer = 10.f;
  bool DoNotChangeCamera = false;
  bool ManekenEnd = false;
  engine::Ref<engine::GameObject> _wrongWaySign;
  bool _checkForWrongWay = false;
  float car_previous_Xpos = 0.f;

  void EndTimer(float delay);

  void Awake() override { Instance = this; }
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "FinishTrigger"; }

 private:
  engine::Routine EndTimerRoutine(float delay);
  engine::Routine EndDisplay();
};

class DistanceSlider : public engine::Component {
 public:
  engine::Ref<engine::Transform> car;
  float FinishPos = 0.f;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::GameObject> WrongWayText;
  void Start() override { FindCar(); }
  void Update() override;
  std::string_view TypeName() const override { return "DistanceSlider"; }

 private:
  void FindCar();
};

class FallDetection : public engine::Component {
 public:
  bool FirstCol = false;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "FallDetection"; }
};

class AddVelocityInTrigger : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  float Force = 20.f;
  static constexpr const char* KnightName = "KNIGHT";
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  std::string_view TypeName() const override { return "AddVelocityInTrigger"; }

 private:
  void Mark(engine::Collider* other);
};

class NoGravityTrigger : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  std::string_view TypeName() const override { return "NoGravityTrigger"; }
};

class topCamTrigger : public engine::Component {
 public:
  enum class StartEnd { start = 0, end = 1 };
  StartEnd triggerType = StartEnd::start;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "topCamTrigger"; }
};

class TPSHoodCameraSwitch : public engine::Component {
 public:
  void SwitchCameraMode();
  void Start() override;
  std::string_view TypeName() const override { return "TPSHoodCameraSwitch"; }

 private:
  engine::Ref<engine::CarCamera> cam_;
};

class SetTagToAllChildrens : public engine::Component {
 public:
  std::string TagToSet = "car";
  void Start() override;
  std::string_view TypeName() const override { return "SetTagToAllChildrens"; }
};

class FollowObject : public engine::Component {
 public:
  engine::Ref<engine::Transform> ObjectToFollow;
  engine::Vector3 WorldOffset, LocalOffset;
  bool MatchRotation = false;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "FollowObject"; }
};

class GarageLightSpawner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lightPrefab;
  std::vector<engine::Ref<engine::Transform>> lights;
  engine::Ref<engine::GameObject> go;
  void Start() override;
  std::string_view TypeName() const override { return "GarageLightSpawner"; }
};
