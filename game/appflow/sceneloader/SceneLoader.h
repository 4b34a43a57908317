#pragma once
// The crash-test front end's persistent scene loader. At start-up it checks the network, re-applies
// the stored graphics level and opens "Garage"; afterwards every level and garage button loads through
// it. A load shows the panel with a creeping bar, holds the new scene back until it is almost in, then
// lets it in. One load at a time: requests while busy are ignored; a target the build lacks is refused
// with a log line before anything is switched off.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace engine {
class AsyncOperation;
}

class SceneLoader : public engine::Component {
 public:
  enum class LoadingSceneState { LOADING_STARTUP = 0, LOADING_INIT = 1, LOADING_ASSETBUNDLES = 2, LOADING_COMPLETE = 3, LOADING_ERROR = 4 };

  static inline engine::Ref<SceneLoader> Instance;
  // The level's car container object, when the level has one (set by the container's own code, so
  // the loader needs no knowledge of the modes).
  static inline std::function<engine::GameObject*()> findCarContainer;

  engine::Ref<engine::Image> loadImg;
  engine::Ref<engine::GameObject> LoadPanel;
  engine::Ref<engine::GameObject> AgeConsentPopup;
  // The front end's first scene, where start-up opens "Garage". Build scene 0 is the arena front end's
  // boot, so the crash-test boot names itself; the copies the levels carry leave it empty.
  std::string bootSceneName;

  bool busy() const { return Busy_; }
  LoadingSceneState loadingSceneState() const { return state_; }

  // No name reloads the active scene.
  void LoadLevelByName(std::optional<std::string> sceneName = std::nullopt);
  void LoadLevelByID(int sceneID);
  void LoadNextScene();
  void LoadPreviousScene();
  static std::string GetCurrSceneName();
  // The loader of the running game, created (and kept across loads) when there is none yet.
  static SceneLoader* EnsureExists();

  static void ShowAgeConsentPopup();
  void SetAgeConsentAndContinue(bool age_consent);
  void InitAds();
  void SetLoadingSceneState(LoadingSceneState newState);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SceneLoader"; }

 private:
  bool InBootScene() const;
  void StartFakeProgress();
  void StopFakeProgress();
  engine::Routine AsyncLoadByName(std::string name);
  engine::Routine AsyncLoadByID(int id);
  // Waits for a held load, letting it in once it passes 0.8; false when the engine gave no load.
  engine::Routine HeldLoad(std::shared_ptr<engine::AsyncOperation> op);
  void SetFill(float f);

  int SceneID_ = 0;
  std::string SceneName_;
  bool Busy_ = false;
  bool duplicate_ = false;
  engine::RoutineHandle fakeProgress_;
  LoadingSceneState state_ = LoadingSceneState::LOADING_STARTUP;
};

// A garage button of the levels.
class Back2Garage : public engine::Component {
 public:
  void LoadGarage();
  std::string_view TypeName() const override { return "Back2Garage"; }
};

// The walk-in garage's exit: "menu" from "angar", else "angar 1".
class ViydiPlz : public engine::Component {
 public:
  void VihodVGarazh();
  std::string_view TypeName() const override { return "ViydiPlz"; }
};
