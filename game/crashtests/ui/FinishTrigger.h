#pragma once
// The finish zone of a level: slow motion and the top camera on entry, the wrong-way sign on the way,
// and the end display once the car has stopped, the timer has run out or the dummy has landed. The
// small level components around it have headers of their own next to it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/FinishFollowingCamera.h"
#include "game/vehicle/CarPhysicsController.h"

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

  // Watches the dummy: its throw shows the sliding camera, its landing ends the level soon after.
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "FinishTrigger"; }

 private:
  engine::Routine EndTimerRoutine(float delay);
  engine::Routine EndDisplay();
};
