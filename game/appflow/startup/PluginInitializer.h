#pragma once
// The start-up sequencer of the boot scene: switches analytics on and waits until it is ready, then
// the advert layer, and only then the scene-loading object that opens the first real scene. The
// overlay's bar creeps towards a random plateau per stage meanwhile. A service that never reports
// ready is given up on after `serviceTimeout`, so the game always reaches its first menu.
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/appflow/startup/BootEvents.h"
#include "game/appflow/startup/LoadingScreen.h"

class PluginInitializer : public engine::Component {
 public:
  static inline engine::Ref<PluginInitializer> Instance;

  bool dntDestroyOnLoad = false;
  bool useInitializer = false;
  bool debug = false;
  bool alwaysUseBannerOnIOS = true;
  float initializationDelay = 1.f;
  // Real seconds a stage waits for its ready event before going on without it.
  float serviceTimeout = 6.f;

  std::atomic<bool> AnalitycsInit{false};
  bool AdsManagerInit = false;

  engine::Ref<engine::GameObject> AnalitycsObject;
  engine::Ref<engine::GameObject> AdsManagerObject;
  engine::Ref<engine::GameObject> loadingSceneObject;
  engine::Ref<LoadingScreen> loadingScreen;

  void InitAnalytics();
  void InitAdsManager();
  bool CheckForInit() const { return AnalitycsInit && AdsManagerInit; }
  void LoadNewScene();
  void UpdateProgressBar();
  engine::Routine UpdateProgressBarRoutine(float maxProgress);
  void ShowBannerOnIOS();

  float currentProgress() const { return currentProgress_; }
  float progressStep() const { return progressStep_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "PluginInitializer"; }

 private:
  engine::Routine StartUp();
  // Waits for `ready` (creeping the bar each frame); false when the stage timed out.
  engine::Routine WaitStage(const char* service, std::function<bool()> ready);
  void JumpToPlateau();
  void Feed();

  bool duplicate_ = false;
  bool sceneLoadStarted_ = false;
  float currentProgress_ = 0.f;
  float progressStep_ = 0.f;
  float progressWaitingStep_ = 0.003f;
  BootEvents::Subscription analyticsReady_, adsReady_;
};
