/*
 * Runs a ramp jump from the start panel to the paid reward. Start readies the car without control,
 * StartGame hands it over, and Launch, called by the launch zone, records position and speed and
 * loosens the body. Update measures the distance and calls FinishGame once the car has lost
 * control and come to rest; the Finish routine then stores bests and pays. CompleteMethod pays the
 * same reward once more after a rewarded video. The flags gameIsStarted, launched, rewardPaid_ and
 * RewardDoubled keep these steps in order and from repeating.
 */
#include "game/crashtests/rampjump/RampJumpGameController.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/locale/Localization.h"
#include "engine/media/SoundManager.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/Animator.h"
#include "engine/vehicle/CarCustomization.h"
#include "game/appflow/AudioManager.h"
#include "game/modes/crashpanels/PanelActions.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/garage/TopBar.h"
#include "game/modes/crashpanels/PausePanel.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/disassemblecars/FirstCrashHooks.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "game/vehicle/gamemode/RCCGameController.h"

using engine::Vector3;

namespace {
constexpr float kRunUpSpring = 1000000.f;
constexpr float kRunUpSuspension = 0.3f;
constexpr float kDownForce = 15000.f;
constexpr float kRestSpeed = 1.f;  // km/h
constexpr float kLaunchDrag = 0.1f;
constexpr float kLaunchTorque = 200.f;
constexpr float kLaunchCameraDistance = 15.f;
constexpr float kLaunchHp = 10.f;
constexpr float kDragStep = 0.02f;
constexpr float kFinishWait = 6.f;
constexpr float kPopupSeconds = 3.f;  // a popup's fade is over by then

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

std::string Whole(float v) { return engine::text::FormatNumber(v, "0"); }
std::string Times(float v) { return "x " + Whole(v); }

// The scene name goes into the key, so each map keeps its own bests.
std::string MapKey(std::string_view format) {
  return engine::text::Format(format, {SceneLoader::GetCurrSceneName()});
}

// A stored best that is not a finite, non-negative number (a damaged store) counts as none: any run beats it.
float ReadBest(const std::string& key) {
  float v = engine::PlayerPrefs::GetFloat(key, 0.f);
  // The bests are replaced through a plain greater-than. Against NaN or infinity that is false for
  // every run, so such a value would never be overwritten.
  if (std::isfinite(v) && v >= 0.f) return v;
  engine::Debug::LogError("[RampJumpGameController] the stored best under \"" + key + "\" is not a valid distance or speed; taken as 0");
  return 0.f;
}
}  // namespace

void RampJumpGameController::Awake() {
  Instance = this;
  engine::Ref<RampJumpGameController> self(this);
  // The hook is static and can outlive this object, so it holds a Ref and tests it before the
  // call.
  FirstCrashHooks::disableControllerButtons = [self] {
    if (self) self->DisableControllerButtons();
  };
  PausePanel::leavesAtOnce = [] { return static_cast<bool>(Instance); };
}

void RampJumpGameController::OnDestroy() {
  // Only the current instance clears the hooks. If a newer controller has already taken over, the
  // older one's end must not remove what the newer one set.
  if (Instance.get() != this) return;
  Instance = nullptr;
  FirstCrashHooks::disableControllerButtons = nullptr;
  PausePanel::leavesAtOnce = nullptr;
}

engine::Rigidbody* RampJumpGameController::Body() const {
  CarPhysicsController* c = car.get();
  return c ? c->rigid.get() : nullptr;
}

void RampJumpGameController::Start() {
  gameIsStarted = false;
  launched = false;
  // Zero stands for "not launched yet": Update measures no distance until this changes.
  launchPosition = Vector3::zero;
  Show(FinishPanel, false);
  Show(StartGamePanel, true);
  TopBar::HideTopBar();
  if (CarContainer* holder = CarContainer::Instance.get()) car = holder->currCarControllerV3;
  if (CarPhysicsController* c = car.get()) {
    c->canControl = false;
    engine::CarCustomization::SetFrontSuspensionsSpringForce(c, kRunUpSpring);
    engine::CarCustomization::SetRearSuspensionsSpringForce(c, kRunUpSpring);
    engine::CarCustomization::SetFrontSuspensionsDistances(c, kRunUpSuspension);
    engine::CarCustomization::SetRearSuspensionsDistances(c, kRunUpSuspension);
  } else {
    engine::Debug::LogError("[RampJumpGameController] the level holds no car");
  }
  bestJumpDistance = ReadBest(MapKey(GameConstants::BestJumpDistanceOnMap));
  bestLaunchSpeed = ReadBest(MapKey(GameConstants::BestLaunchSpeedOnMap));
  SetText(bestJumpDistanceText, Whole(bestJumpDistance));
  SetText(bestLaunchSpeedText, Whole(bestLaunchSpeed));
  bonus = 0.f;
  // The level's car holder does not hand its car to the driving buttons: the mode does.
  if (ControllerButtons && car) {
    if (auto* buttons = ControllerButtons->GetComponent<MobileButtons>()) buttons->_playerCarController = car;
  }
  Show(ControllerButtons, false);
}

void RampJumpGameController::StartGame() {
  CarPhysicsController* c = car.get();
  // A second press during a run is ignored, as is a start without a car.
  if (!c || gameIsStarted) return;
  if (V_Camera* cam = playerCamera.get()) {
    cam->playerCar = c;
    cam->V_GameManager_OnGameStarted();
  }
  c->gameObject()->AddComponent<RunEngineAtStart>();
  // Launch uses this reference too, so the health is looked up before the car can reach the ramp.
  carHealth = c->GetComponent<CarHealth>();
  if (CarHealth* h = carHealth.get()) {
    h->EnableWreck = false;  // the car cannot be wrecked in this mode
    h->RepairCar();
  }
  enableDownForce = false;
  c->canControl = true;
  TopBar::ShowTopBar();
  Show(StartGamePanel, false);
  gameIsStarted = true;
  Show(ControllerButtons, true);
  engine::EngineAnalytics::CustomEvent("RampJumpGameController.StartGame()");
}

void RampJumpGameController::Update() {
  // The button and its label follow RewardDoubled on every frame, before the run check below, so
  // they stay right on the finish panel too.
  if (!RewardDoubled) {
    if (DoubleRewardButton && !DoubleRewardButton->activeSelf()) {
      DoubleRewardButton->SetActive(true);
      Show(DoubledRewardText, false);
    }
  } else if (DoubleRewardButton && DoubleRewardButton->activeSelf()) {
    DoubleRewardButton->SetActive(false);
    Show(DoubledRewardText, true);
  }
  if (!gameIsStarted) return;
  CarPhysicsController* c = car.get();
  if (!c) return;
  SetText(speed, Whole(c->speed) + " km/h");
  Vector3 at = c->transform()->position();
  // A straight line in space, height included: from a launch at (0, 30, 100) to a car at (0, 0,
  // 140) it is 50. Update stops measuring once the run ends, so the value from the last frame of
  // the run is the one paid.
  if ((launchPosition - Vector3::zero).sqrMagnitude() >= 1e-10f) distance = Vector3::Distance(launchPosition, at);
  if (enableDownForce) {
    // The force acts along the car's own down axis, so it tilts with the car.
    if (engine::Rigidbody* body = Body()) body->AddRelativeForce(Vector3::down * kDownForce);
  }
  // Low speed alone does not end the run, or it would end on the start line. Control has to be
  // taken away first, which no method of this class does after StartGame.
  if (!c->canControl && c->speed < kRestSpeed) FinishGame();
}

void RampJumpGameController::Launch() {
  CarPhysicsController* c = car.get();
  // One launch per run: entering the zone again must not move the start of the measured distance.
  if (launched || !c) return;
  launched = true;
  launchPosition = c->transform()->position();
  launchSpeed = c->speed;
  if (auto* parts = c->GetComponent<::DisassembleManager>()) parts->SwayOnFirstCrash = true;
  if (c->COM) c->COM->SetLocalPosition(Vector3::zero);
  if (engine::Rigidbody* body = Body()) {
    // Frees every axis of the body, so that the torque below can tip the car about its right axis.
    body->SetConstraints(engine::RigidbodyConstraintsNone);
    body->SetAngularDrag(kLaunchDrag);
    body->SetDrag(kLaunchDrag);
    body->AddRelativeTorque(Vector3::right * kLaunchTorque, engine::ForceMode::Impulse);
  }
  if (V_Camera* cam = playerCamera.get()) {
    cam->distance = kLaunchCameraDistance;
    if (auto* anim = cam->GetComponentInChildren<engine::Animator>()) anim->SetTrigger("Launch");
  }
  if (CarHealth* h = carHealth.get()) h->SetCarHp(kLaunchHp);
  // The popup shows doubled points because Finish pays twice the sum: a launch at 120 shows 240.
  ShowScore(2.f * launchSpeed, ScoreCanvas::scoretype::launchspeed);
  dragRoutine_ = StartCoroutine(DragIncrease());
  dragRunning_ = true;
}

void RampJumpGameController::AddCrashBonus(float crash_bonus) {
  // Kept undoubled, since Finish doubles it along with the speed and the distance.
  bonus += crash_bonus;
  ShowScore(2.f * crash_bonus, ScoreCanvas::scoretype::crash);
}

void RampJumpGameController::ShowScore(float points, ScoreCanvas::scoretype type) {
  if (!PrevScorePrefab) return;
  engine::GameObject* popup = engine::Instantiate(PrevScorePrefab, PrevScoreContainer.get());
  if (!popup) return;
  if (auto* score = popup->GetComponent<PreviousScore>()) score->ShowPrevScore(points, type);
  engine::Destroy(popup, kPopupSeconds);
}

void RampJumpGameController::DisableControllerButtons() { Show(ControllerButtons, false); }

engine::Routine RampJumpGameController::DragIncrease() {
  for (;;) {
    co_await engine::WaitForSeconds{1.f};
    // The body is fetched again on each round, as the car may be gone by then. Both drags grow by
    // 0.02 a second from 0.1, so after ten seconds they stand at 0.3. The loop has no end of its
    // own; FinishGame stops it.
    if (engine::Rigidbody* body = Body()) {
      body->SetAngularDrag(body->angularDrag() + kDragStep);
      body->SetDrag(body->drag() + kDragStep);
    }
  }
}

void RampJumpGameController::FinishGame() {
  // Cleared first, so Update cannot call this again while the Finish routine waits.
  gameIsStarted = false;
  if (V_Camera* cam = playerCamera.get()) cam->V_GameManager_OnGameFinished();
  // A run can end without a launch, and then there is no routine to stop.
  if (dragRunning_) {
    StopCoroutine(dragRoutine_);
    dragRunning_ = false;
  }
  if (engine::Rigidbody* body = Body()) {
    body->SetAngularDrag(kLaunchDrag);
    body->SetDrag(kLaunchDrag);
  }
  StartCoroutine(Finish());
}

engine::Routine RampJumpGameController::Finish() {
  co_await engine::WaitForSeconds{kFinishWait};
  TopBar::HideTopBar();
  Show(FinishPanel, true);
  if (GameData::IsTestDrive()) Show(RetryButton, false);
  // Compared with the bests read in Start; an equal result writes nothing.
  if (launchSpeed > bestLaunchSpeed) engine::PlayerPrefs::SetFloat(MapKey(GameConstants::BestLaunchSpeedOnMap), launchSpeed);
  if (distance > bestJumpDistance) engine::PlayerPrefs::SetFloat(MapKey(GameConstants::BestJumpDistanceOnMap), distance);
  SetText(LaunchSpeedValueText, Whole(launchSpeed) + " " + engine::Localization::Text("kmh"));
  SetText(DistanceValueText, Whole(distance) + " M");
  SetText(BonusValueText, Whole(bonus));
  // With a launch speed of 120, a distance of 80 and a bonus of 50 the sum is 250, so money and
  // experience grow by 500 each and the doubled labels offer 1000.
  float sum = launchSpeed + distance + bonus;
  spReward = 2.f * sum;
  moneyReward = 2.f * sum;
  GameData::SetMoney(GameData::Money() + moneyReward);
  GameData::SetTotalExp(GameData::TotalExp() + spReward);
  SetText(DoubledMoneyText, Times(2.f * moneyReward));
  SetText(DoubledSPText, Times(2.f * spReward));
  SetText(SPTotalText, Times(spReward));
  SetText(MoneyTotalText, Times(moneyReward));
  // Set only after the payment, because CompleteMethod adds the same stored amounts again and
  // relies on them being final.
  rewardPaid_ = true;
  GameData::Save(false);
}

void RampJumpGameController::DoubleReward() {
  crashpanels::ShowRewardedVideo(RewardCallback(this, &RampJumpGameController::CompleteMethod));
}

void RampJumpGameController::CompleteMethod() {
  // One doubling per run, and only of a reward already paid: a reward reported again (or before the
  // result) pays nothing.
  if (RewardDoubled || !rewardPaid_) return;
  AnalyticsEventer::AddLog("ad_rampJump_doubleReward");
  Show(DoubleRewardButton, false);
  // Adds the single reward a second time: 500 paid in Finish and 500 here make the 1000 that the
  // total labels show below.
  GameData::SetMoney(GameData::Money() + moneyReward);
  GameData::SetTotalExp(GameData::TotalExp() + spReward);
  RewardDoubled = true;
  Show(DoubledRewardText, true);
  SetText(SPTotalText, Times(2.f * spReward));
  SetText(MoneyTotalText, Times(2.f * moneyReward));
  GameData::Save(false);
}

void RampJumpGameController::Restart() {
  if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName();
}

void RampJumpGameController::Back2Garage() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->StopMusic();
  else engine::SoundManager::StopMusic();
  // The time scale is global, so a slowed or stopped clock would otherwise carry over into the
  // garage.
  engine::Time::SetTimeScale(1.f);
  if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName("Garage");
}
