#pragma once
// One checkpoint mission: a timed drive from its start point through its checkpoints to its finish,
// rated with stars against two time limits and paid (twice the base reward of the stored stars) into
// the profile, which is saved at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class CarPhysicsController;
class CheckPointsContainer;

class MissionController : public engine::Component {
 public:
  static constexpr const char* kStartZone = "MissionStartTrigger";
  static constexpr const char* kCheckPointZone = "CheckPointTrigger";
  static constexpr const char* kFinishZone = "FinishTrigger";

  int MissionId = 0;
  float Mission_Reward1 = 0.f, Mission_Reward2 = 0.f, Mission_Reward3 = 0.f;
  int Mission_Time2 = 0, Mission_Time3 = 0;

  int currCheckpoint = 0;
  float time = 0.f;
  engine::Ref<CarPhysicsController> car;
  engine::Ref<engine::Transform> arrowTarget;

  bool MissionInProgress() const { return missionInProgress_; }
  bool MissionFinished() const { return missionFinished_; }

  void Awake() override;
  void Update() override;

  void EnableMission();
  void PreStartMission();
  void StartMission();
  void PlayerEnteredCheckPoint();
  float GetMissionReward() const;
  void FinishMission();
  void ExitMission();
  void ResetCarToLastCheckPoint();
  void SpawnCarAtMissionStartCP();
  // 3 stars within Mission_Time3, 2 within Mission_Time2, else 1 (limits inclusive).
  int CalculateStars() const;
  int PointsCount() const;

  std::string_view TypeName() const override { return "MissionController"; }

 private:
  engine::Ref<CheckPointsContainer> _checkPointsContainer;
  engine::Ref<engine::GameObject> activeZone_;
  bool missionInProgress_ = false;
  bool missionFinished_ = false;

  engine::Transform* Point(int index) const;
  bool CanRun() const;
  void SpawnMissionStartTrigger();
  void ShowNextCheckPoint();
  void UpdateProgressText();
  void SpawnCarAtCheckPoint(engine::Transform* point);
  void StoreStars();
  engine::Routine Countdown();
};
