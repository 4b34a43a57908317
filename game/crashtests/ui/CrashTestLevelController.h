#pragma once
// The shape shared by the newer crash tests (ramp, side impact, head-on wall, two-car side impact):
// start-screen stars of the best, the frozen start, the impact that records speed and best, and the
// end panel. Each test is its own class over this, with its own static Instance.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/level/LevelEndScreens.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/modes/carcontainer/CarContainer.h"

namespace engine {
class CarCamera;
}

class CrashTestLevelController : public CrashTestLevel, public LevelEndScreens, public LevelButtons {
 public:
  struct Setup {
    const char* analyticsName;
    const char* bestKey;
    bool slowMotionAtImpact = false;  // the two-car side test
    bool topCameraAtImpact = false;   // the ramp test
    bool lateBestStars = false;       // the head-on wall test
  };

  engine::Ref<CameraFollow> cameraFollow;
  engine::Ref<engine::GameObject> InstructionsPanel, MissionBack;
  engine::Ref<engine::Text> roundEndText, Itog, Mission;
  float jumpSpeed = 0.f;
  engine::Ref<engine::Text> CurrResult;
  engine::Ref<CameraFollow> CamFol;

  explicit CrashTestLevelController(Setup setup) : setup_(setup) {}
  const Setup& setup() const { return setup_; }

  void BeginCountDown();
  void Impact();
  void ShowRoundStat();
  void StartPressed() override { BeginCountDown(); }
  void Restart() override;
  void Quit2Garage() override;
  void Quit2Menu() override;
  void WallCrash();
  void SetUpCar();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine LateBestStars();
  void ShowBestStars();
  Setup setup_;
};

class RampCrashTestGameController : public CrashTestLevelController {
 public:
  static inline engine::Ref<RampCrashTestGameController> Instance;
  RampCrashTestGameController()
      : CrashTestLevelController({"RampCrashTest", "RampImpactSpeed", false, true, false}) {}
  void Awake() override;
  std::string_view TypeName() const override { return "RampCrashTestGameController"; }
};

class SideImpactGameController : public CrashTestLevelController {
 public:
  static inline engine::Ref<SideImpactGameController> Instance;
  SideImpactGameController() : CrashTestLevelController({"SideImpactCrashTest", "SideImpactSpeed"}) {}
  void Awake() override;
  std::string_view TypeName() const override { return "SideImpactGameController"; }
};

class HeadOnWallCrashTestGameController : public CrashTestLevelController {
 public:
  static inline engine::Ref<HeadOnWallCrashTestGameController> Instance;
  HeadOnWallCrashTestGameController()
      : CrashTestLevelController({"HeadOnWallCrashTest", "HeadOnCrashSpeed", false, false, true}) {}
  void Awake() override;
  std::string_view TypeName() const override { return "HeadOnWallCrashTestGameController"; }
};

class SideImpact2CarsGameController : public CrashTestLevelController {
 public:
  static inline engine::Ref<SideImpact2CarsGameController> Instance;
  SideImpact2CarsGameController()
      : CrashTestLevelController({"SideImpact2CarsCrashTest", "SideImpact2CarsCrashSpeed", true, false, false}) {}
  void Awake() override;
  std::string_view TypeName() const override { return "SideImpact2CarsGameController"; }
};

namespace crashtests {
// The controller the impact trigger serves in the running scene, by its name; none elsewhere.
CrashTestLevelController* ImpactControllerOfActiveScene();
// Shared pieces of every test's start and end.
void FillStars(const std::vector<engine::Ref<engine::Image>>& images, int n,
               const std::shared_ptr<const engine::Sprite>& sprite);
void ResetStars(const std::vector<engine::Ref<engine::Image>>& images,
                const std::shared_ptr<const engine::Sprite>& empty);
void ShowEndPanel(engine::GameObject* roundEndPanel);
void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
void SetKinematic(engine::GameObject* car, bool on);
engine::CarCamera* FindCarCamera();
void LoadLevel(std::optional<std::string> name);
}  // namespace crashtests
