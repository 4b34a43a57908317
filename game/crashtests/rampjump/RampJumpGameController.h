#pragma once
// The ramp jump: the car drives down a run-up, a launch zone at the lip throws it toward obstacles,
// it loses control at its first crash and the run ends once it rests. Launch speed, distance from the
// launch point and the obstacles' crash bonus pay profile money and experience; a rewarded video pays
// the same once more. The bests of each map are kept under the scene's name.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Math.h"
#include "engine/ui/Text.h"
#include "game/crashtests/vortelk/V_Camera.h"
#include "game/modes/trickscore/PreviousScore.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"

class RampJumpGameController : public engine::Component {
 public:
  static inline engine::Ref<RampJumpGameController> Instance;

  float bonus = 0.f;
  engine::Ref<CarPhysicsController> car;
  engine::Ref<V_Camera> playerCamera;
  engine::Ref<engine::Text> speed;
  engine::Ref<engine::Transform> PrevScoreContainer;
  std::shared_ptr<const engine::Prefab> PrevScorePrefab;  // one score popup, carrying a PreviousScore
  engine::Ref<engine::GameObject> StartGamePanel;
  engine::Ref<engine::Text> bestJumpDistanceText, bestLaunchSpeedText;
  engine::Ref<engine::GameObject> FinishPanel;
  engine::Ref<engine::Text> LaunchSpeedValueText, DistanceValueText, BonusValueText;
  engine::Ref<engine::Text> SPTotalText, MoneyTotalText;
  engine::Ref<engine::GameObject> RetryButton;
  engine::Ref<engine::Text> DoubledMoneyText, DoubledSPText;
  engine::Ref<engine::GameObject> DoubleRewardButton;
  engine::Ref<engine::GameObject> DoubledRewardText;
  bool RewardDoubled = false;
  engine::Vector3 launchPosition;
  float launchSpeed = 0.f;
  float distance = 0.f;
  bool launched = false;
  float bestLaunchSpeed = 0.f, bestJumpDistance = 0.f;
  bool gameIsStarted = false;
  bool enableDownForce = false;
  engine::Ref<engine::GameObject> ControllerButtons;
  float spReward = 0.f, moneyReward = 0.f;
  engine::Ref<CarHealth> carHealth;

  // True once the result panel has been filled and the reward paid.
  bool rewardPaid() const { return rewardPaid_; }

  void StartGame();
  void Launch();
  void AddCrashBonus(float crash_bonus);
  void DisableControllerButtons();
  void FinishGame();
  void DoubleReward();
  void Restart();
  void Back2Garage();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "RampJumpGameController"; }

 private:
  engine::Routine DragIncrease();
  engine::Routine Finish();
  void CompleteMethod();
  void ShowScore(float points, ScoreCanvas::scoretype type);
  engine::Rigidbody* Body() const;
  engine::RoutineHandle dragRoutine_;
  bool dragRunning_ = false;
  bool rewardPaid_ = false;
};
