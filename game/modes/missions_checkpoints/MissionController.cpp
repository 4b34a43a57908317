/*
 * Runs one mission in steps called from outside. PreStartMission locks the car, puts it on the
 * start point and opens the start panel; StartMission places the first zone and starts the
 * countdown, which sets missionInProgress_. That flag gates both the clock in Update and the
 * reports of the zones. Each counted report advances currCheckpoint, the index of the last point
 * reached, and either spawns the zone at the next point or ends the run by storing the stars,
 * paying and saving. FinishMission or ExitMission then brings the map's missions back.
 */
#include "game/modes/missions_checkpoints/MissionController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Text.h"
#include "game/appflow/WaypointArrow.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/missioncanvas/StartFreemodePanel.h"
#include "game/modes/missions_checkpoints/CheckPointsContainer.h"
#include "game/modes/missions_checkpoints/MissionTriggers.h"
#include "game/modes/missions_checkpoints/PlayerCar.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/RunEngineAtAwake.h"

namespace {

engine::GameObject* Spawn(const char* resource, engine::Transform* at) {
  auto prefab = engine::Resources::Load<engine::Prefab>(resource);
  if (!prefab) {
    engine::Debug::LogError(std::string("[MissionController] missing resource \"") + resource + "\"");
    return nullptr;
  }
  // The zone becomes a child of its point. Its trigger finds the controller through its parents,
  // and SpawnMissionStartTrigger clears old zones by destroying the children of the points.
  return engine::Instantiate(prefab, at->position(), at->rotation(), at);
}

void StopCar(CarPhysicsController* car) {
  if (auto* body = car->rigid.get()) {
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
}

}  // namespace

void MissionController::Awake() {
  _checkPointsContainer = GetComponent<CheckPointsContainer>();
  // The points are gathered once, here, and their order fixes the indices used below: 0 is the
  // start and the last one is the finish.
  if (_checkPointsContainer) _checkPointsContainer->GetCheckPoints();
  missionInProgress_ = false;
  missionFinished_ = false;
}

int MissionController::PointsCount() const {
  return _checkPointsContainer ? static_cast<int>(_checkPointsContainer->Checkpoints().size()) : 0;
}

engine::Transform* MissionController::Point(int index) const {
  if (!_checkPointsContainer || index < 0 || index >= PointsCount()) return nullptr;
  return _checkPointsContainer->Checkpoints()[static_cast<size_t>(index)].get();
}

bool MissionController::CanRun() const {
  if (PointsCount() >= 2 && Point(0)) return true;
  engine::Debug::LogError("[MissionController] mission " + std::to_string(MissionId) +
                          " needs a start point and a finish");
  return false;
}

void MissionController::EnableMission() {
  gameObject()->SetActive(true);
  SpawnMissionStartTrigger();
}

void MissionController::SpawnMissionStartTrigger() {
  if (!_checkPointsContainer) return;
  // What hangs under the points goes first, so that no earlier start, checkpoint or finish zone is
  // left beside the new start zone.
  for (auto& point : _checkPointsContainer->Checkpoints()) {
    if (!point) continue;
    for (engine::Transform* child : engine::detail::ChildrenOf(point.get())) engine::Destroy(child->gameObject());
  }
  if (engine::Transform* start = Point(0)) Spawn(kStartZone, start);
}

void MissionController::PreStartMission() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);  // a mission asked for while switched off
  if (!CanRun()) return;
  if (SessionData* session = SessionData::Instance.get()) {
    session->StartMission = true;
    session->Mission2Start = MissionId;
  }
  car = freemode::ContainerCar();
  if (!car) {
    engine::Debug::LogError("[MissionController] no player car to start mission " + std::to_string(MissionId));
    return;
  }
  // The car stays locked through the start panel and the countdown; Countdown gives control back
  // at "GO!".
  car->canControl = false;
  car->KillEngine();
  if (auto* zone = GetComponentInChildren<MissionStartTrigger>(true)) engine::Destroy(zone->gameObject());
  if (MissionsContainer* missions = MissionsContainer::Instance()) missions->DisableMissionsExceptCurrent(this);
  MissionCanvas::ShowMapProgresses(false);
  MissionCanvas::ShowStartMissionPanel();
  if (StartFreemodePanel* panel = StartFreemodePanel::Instance.get()) panel->Hide();
  // Must be reset before StartMission, which spawns the zone at currCheckpoint + 1 and so begins
  // with point 1.
  currCheckpoint = 0;
  time = 0.f;
  SpawnCarAtCheckPoint(Point(0));
  // A finished mission leaves the time scale at 0.1, so a new one has to bring normal speed back.
  engine::Time::SetTimeScale(1.f);
}

void MissionController::StartMission() {
  if (!CanRun()) return;
  engine::Time::SetTimeScale(1.f);
  MissionCanvas::HideStartMissionPanel();
  ShowNextCheckPoint();
  UpdateProgressText();
  MissionCanvas::UpdateTimerText(0.f);
  if (CarPhysicsController* c = freemode::ContainerCar()) {
    car = c;
    c->gameObject()->AddComponent<RunEngineAtAwake>();
  }
  StartCoroutine(Countdown());
}

// The waits run in real seconds, whatever the time scale: 3, 2 and 1 stand for a second each, the
// drive begins after the third, and "GO!" stays for one more second while the clock is already
// running.
engine::Routine MissionController::Countdown() {
  for (int n = 3; n >= 1; --n) {
    MissionCanvas::UpdateCountdownTimerText(engine::text::FormatNumber(static_cast<float>(n), "0"));
    co_await engine::WaitForSecondsRealtime{1.f};
  }
  missionInProgress_ = true;
  if (WaypointArrow* arrow = WaypointArrow::Instance()) arrow->ShowArrow();
  if (car) car->canControl = true;
  MissionCanvas::UpdateCountdownTimerText("GO!");
  co_await engine::WaitForSecondsRealtime{1.f};
  MissionCanvas::HideCountdownTimerText();
}

void MissionController::Update() {
  if (!missionInProgress_) return;
  if (WaypointArrow* arrow = WaypointArrow::Instance(); arrow && arrowTarget) {
    arrow->transform()->LookAt(arrowTarget.get());
  }
  time += engine::Time::deltaTime();
  MissionCanvas::UpdateTimerText(time);
}

// With five points the indices are 0 to 4. At currCheckpoint 2 the next is 3, a checkpoint; at 3
// the next is 4, equal to PointsCount() - 1, so the finish zone is used. Past the last point
// nothing is spawned.
void MissionController::ShowNextCheckPoint() {
  engine::Transform* next = Point(currCheckpoint + 1);
  if (!next) return;
  const bool finish = currCheckpoint + 1 == PointsCount() - 1;
  activeZone_ = Spawn(finish ? kFinishZone : kCheckPointZone, next);
  arrowTarget = next;
}

// The start is not counted as a target: with five points and two zones passed the text gets 2 and
// 4.
void MissionController::UpdateProgressText() { MissionCanvas::UpdateProgressText(currCheckpoint, PointsCount() - 1); }

void MissionController::PlayerEnteredCheckPoint() {
  if (!missionInProgress_) return;  // a zone left behind by an exit, or reached before "GO!"
  ++currCheckpoint;
  // With five points the first three reports give 1, 2 and 3 and lead on to another zone; the
  // fourth gives 4, which is the finish.
  if (currCheckpoint < PointsCount() - 1) {
    ShowNextCheckPoint();
    UpdateProgressText();
    return;
  }
  if (WaypointArrow* arrow = WaypointArrow::Instance()) arrow->HideArrow();
  missionInProgress_ = false;
  if (car) car->canControl = false;
  // Has to come before the payment, because GetMissionReward reads the stored stars and not the
  // time of this run.
  StoreStars();
  // Paid and saved at once: leaving the map from here on loses nothing.
  GameData::SetMoney(GameData::Money() + GetMissionReward());
  GameData::Save(false);
  GameData::figuresChanged();
  MissionCanvas::ShowFinishMissionPanel();
  engine::Time::SetTimeScale(0.1f);
}

// The tighter limit is tested first, so Mission_Time3 is expected not to exceed Mission_Time2;
// otherwise two stars could not be reached. With limits 60 and 90, a time of 60 gives 3 stars, 75
// gives 2 and 91 gives 1.
int MissionController::CalculateStars() const {
  if (time <= static_cast<float>(Mission_Time3)) return 3;
  if (time <= static_cast<float>(Mission_Time2)) return 2;
  return 1;
}

void MissionController::StoreStars() {
  const int stars = CalculateStars();
  // Only a better result is written, so a slower repeat keeps the earlier stars.
  if (stars > GameData::GetTrialStarsCount(MissionId)) GameData::SetTrialStarsCount(MissionId, stars);
}

// Pays by the best result so far: a mission already stored with 3 stars pays 2 * Mission_Reward3
// even when this run earned 1. Any stored count other than 2 or 3 falls to Mission_Reward1.
float MissionController::GetMissionReward() const {
  const int stars = GameData::GetTrialStarsCount(MissionId);
  const float base = stars == 3 ? Mission_Reward3 : stars == 2 ? Mission_Reward2 : Mission_Reward1;
  return 2.f * base;
}

// Before the first checkpoint currCheckpoint is 0, so the car goes back to the start point.
void MissionController::ResetCarToLastCheckPoint() { SpawnCarAtCheckPoint(Point(currCheckpoint)); }

void MissionController::SpawnCarAtCheckPoint(engine::Transform* point) {
  CarPhysicsController* c = car.get();
  if (!c || !point) return;
  // Without this the car would carry its old speed and spin into the new pose.
  StopCar(c);
  c->transform()->SetPositionAndRotation(point->position(), point->rotation());
  c->ManualResetCar();
}

void MissionController::SpawnCarAtMissionStartCP() {
  car = freemode::ContainerCar();
  engine::Transform* start = Point(0);
  if (!car || !start) return;
  StopCar(car.get());
  // Sets the car down from two units above the start point, unlike SpawnCarAtCheckPoint, which
  // uses the point's exact position.
  car->transform()->SetPositionAndRotation(start->position() + engine::Vector3(0, 2, 0), start->rotation());
}

// Pays nothing: the reward was already added and saved when the finish zone reported. What is left
// is to release the car and bring the other missions back.
void MissionController::FinishMission() {
  if (SessionData* session = SessionData::Instance.get()) session->StartMission = false;
  missionFinished_ = true;
  GameData::figuresChanged();
  if (car) car->canControl = true;
  if (MissionsContainer* missions = MissionsContainer::Instance()) missions->EnableMissions();
}

void MissionController::ExitMission() {
  if (SessionData* session = SessionData::Instance.get()) session->StartMission = false;
  if (WaypointArrow* arrow = WaypointArrow::Instance()) arrow->HideArrow();
  missionInProgress_ = false;
  StopAllCoroutines();  // a countdown still running must not start the drive after the exit
  // The stopped countdown no longer reaches its own call that hides the text.
  MissionCanvas::HideCountdownTimerText();
  if (activeZone_) engine::Destroy(activeZone_.get());
  // PreStartMission destroyed the start zone, so it is made again to let the mission be chosen
  // once more.
  SpawnMissionStartTrigger();
  if (MissionsContainer* missions = MissionsContainer::Instance()) missions->EnableMissions();
}
