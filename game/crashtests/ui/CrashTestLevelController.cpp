/*
 * Takes a crash-test level from its start screen to its end panel, with the differences between
 * the tests held in Setup. Start() restores normal time and shows the stored best, Impact() reads
 * the car's speed, and ShowRoundStat() turns that speed into stars and figures. jumpSpeed carries
 * the result between the last two, so Impact() has to run first. The free functions in crashtests
 * hold the steps that several screens need and mostly skip missing objects.
 */
#include "game/crashtests/ui/CrashTestLevelController.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"
#include "engine/vehicle/CarCamera.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/modes/fractures/FracturesClear.h"
#include "game/crashtests/ui/GameEndPanel.h"
#include "game/vehicle/dummy/EjectableManeken.h"

using engine::Debug;

namespace crashtests {

// Images from n on keep their sprite, so stars left by a better result need ResetStars() first. A
// negative n fills nothing.
void FillStars(const std::vector<engine::Ref<engine::Image>>& images, int n,
               const std::shared_ptr<const engine::Sprite>& sprite) {
  for (int i = 0; i < n && i < static_cast<int>(images.size()); ++i) {
    if (images[static_cast<size_t>(i)]) images[static_cast<size_t>(i)]->sprite = sprite;
  }
}

void ResetStars(const std::vector<engine::Ref<engine::Image>>& images,
                const std::shared_ptr<const engine::Sprite>& empty) {
  FillStars(images, static_cast<int>(images.size()), empty);
}

void ShowEndPanel(engine::GameObject* roundEndPanel) {
  if (!roundEndPanel) return;
  roundEndPanel->SetActive(true);
  if (auto* anim = roundEndPanel->GetComponent<engine::Animator>()) anim->SetTrigger("gameEnd");
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// While on is true, the physics engine no longer moves the car by forces or collisions.
void SetKinematic(engine::GameObject* car, bool on) {
  if (!car) return;
  if (auto* rb = car->GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(on);
}

engine::CarCamera* FindCarCamera() { return engine::FindObjectOfType<engine::CarCamera>(); }

void LoadLevel(std::optional<std::string> name) {
  if (!SceneLoader::Instance) {
    Debug::LogWarning("[SceneLoader] no loader in the scene; load skipped");
    return;
  }
  SceneLoader::Instance->LoadLevelByName(std::move(name));
}

// Callers must expect null, also in the head-on wall test, which has no branch here.
CrashTestLevelController* ImpactControllerOfActiveScene() {
  const std::string& name = engine::SceneManager::GetActiveScene().name();
  if (name == "SideImpactCrashTest") return SideImpactGameController::Instance.get();
  if (name == "SideImpact2CarsCrashTest") return SideImpact2CarsGameController::Instance.get();
  if (name == "RampCrashTest") return RampCrashTestGameController::Instance.get();
  return nullptr;
}

}  // namespace crashtests

using namespace crashtests;

void CrashTestLevelController::Awake() { SetActive(roundEndPanel, false); }
// The base class has no Instance, so each test sets its own before running the shared Awake().
void RampCrashTestGameController::Awake() {
  Instance = this;
  CrashTestLevelController::Awake();
}
void SideImpactGameController::Awake() {
  Instance = this;
  CrashTestLevelController::Awake();
}
void HeadOnWallCrashTestGameController::Awake() {
  Instance = this;
  CrashTestLevelController::Awake();
}
void SideImpact2CarsGameController::Awake() {
  Instance = this;
  CrashTestLevelController::Awake();
}

void CrashTestLevelController::Start() {
  SendAnalytics(std::string(setup_.analyticsName) + " started");
  SetUpCar();
  // Impact() can set the time scale to 0.4, and the scale is global, so a new run must not start
  // with what the last one left.
  if (engine::Time::timeScale() != 1.f) engine::Time::SetTimeScale(1.f);
  if (setup_.lateBestStars) {
    StartCoroutine(LateBestStars());
  } else {
    ShowBestStars();
  }
}

void CrashTestLevelController::SetUpCar() {
  CarPhysicsController* car = HeldCar();
  if (!car) return;
  // The dummy's component gets cameraFollow, while the ramp view in Impact() uses the separate
  // CamFol. Call this once per car, as each call adds another component.
  car->gameObject()->AddComponent<ejectManeken>()->CamFol = cameraFollow;
}

// The best is cut to whole km/h before it is rated: a stored 150.9 becomes 150, which gives two
// stars at 70 per star and the text "150/210 km/h".
void CrashTestLevelController::ShowBestStars() {
  int best = Whole(ReadBestFloat(setup_.bestKey));
  int n = StarsFor(static_cast<float>(best), 70);
  if (setup_.lateBestStars) {
    Debug::Log("210/3 = 70\nbest result" + std::to_string(best));
    Debug::Log("starscount = " + std::to_string(n));
  } else {
    Debug::Log(std::to_string(best / 70));
  }
  ShowBest(n, std::to_string(best) + "/210 km/h");
}

// Waits in real time, so the delay does not depend on the time scale. The instructions panel
// appears only on this path.
engine::Routine CrashTestLevelController::LateBestStars() {
  co_await engine::WaitForSecondsRealtime{1.f};
  Debug::Log("im in late showbeststars");
  ShowBestStars();
  SetActive(InstructionsPanel, true);
}

// The base name is needed: this method hides the inherited one, so an unqualified call would call
// itself.
void CrashTestLevelController::BeginCountDown() { CrashTestLevel::BeginCountDown(); }

// The phases are entered even when no car is held, but then jumpSpeed keeps its old value and no
// best is stored.
void CrashTestLevelController::Impact() {
  if (setup_.slowMotionAtImpact) engine::Time::SetTimeScale(0.4f);
  Enter(CrashTestPhase::Impact);
  SetActive(MissionBack, false);
  if (setup_.slowMotionAtImpact) Enter(CrashTestPhase::SlowMotion);
  CarPhysicsController* car = HeldCar();
  if (!car) return;
  jumpSpeed = car->speed;
  // Stored now rather than at the end panel, so the best that ShowRoundStat() reads already counts
  // this run.
  StoreBestIfGreater(setup_.bestKey, jumpSpeed);
  if (setup_.topCameraAtImpact) {
    if (engine::CarCamera* cam = FindCarCamera()) {
      cam->ChangeCamera(engine::CarCamera::CameraMode::TOP);
      // The car camera's object is switched off so that CamFol can take over the view. The TOP
      // mode is set while the object is still active.
      cam->gameObject()->SetActive(false);
      if (CamFol) {
        CamFol->gameObject()->SetActive(true);
        CamFol->target = car->transform();
      }
    }
    if (CamSlide::Instance) CamSlide::Instance->StartSlide(car->transform());
    Enter(CrashTestPhase::CameraSlide);
  }
}

void CrashTestLevelController::ShowRoundStat() {
  SendAnalytics(std::string(setup_.analyticsName) + " FINISHED");
  ShowRateUsLater(*this);
  // Stars and text use the same whole number, so they agree: 139.8 becomes 139 and earns one star,
  // though it is almost 140.
  int c = Whole(jumpSpeed);
  if (GameEndPanel* panel = GameEndPanel::Current()) {
    panel->SetStars(StarsFor(static_cast<float>(c), 70));
    panel->PrintCurrentAndBestResult(c, Whole(ReadBestFloat(setup_.bestKey)), 210, "km/h");
  }
  ShowFigures(RoughFigures(jumpSpeed));
  Enter(CrashTestPhase::EndPanel);
}

void CrashTestLevelController::Restart() { Leave(std::nullopt); }
void CrashTestLevelController::Quit2Garage() { Leave(kGarageScene); }
void CrashTestLevelController::Quit2Menu() { Leave(kMenuScene); }

void CrashTestLevelController::WallCrash() {
  if (FracturesClear::Instance) FracturesClear::Instance->ClearFractures();
}
