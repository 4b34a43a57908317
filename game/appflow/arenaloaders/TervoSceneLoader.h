#pragma once
// The arena menu's location chooser: holds the menu's scene lists, browses the locations of the
// chosen mode and starts every mode by writing "SceneName" and loading the loading scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIWidget.h"

namespace Tervo {

class SceneLoader : public engine::Component {
 public:
  static inline engine::Ref<SceneLoader> Instance;

  std::vector<std::string> scenesDerby;
  std::string sceneFallcars;
  std::vector<std::string> scenesFree;
  std::vector<std::string> scenesChallenges;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::UISprite> sceneBG;
  engine::Ref<engine::UILabel> sceneName;
  std::vector<std::string> scenesSprites;
  std::vector<std::string> scenes;
  std::vector<bool> isBanDerby, isBanFree;
  engine::Ref<engine::UILabel> coinsAmount;
  std::vector<int> coinsScenesNeed, coinsScenesHave;

  void LoadByName(const std::string& levelName);
  void LoadCurrentScene();
  void LoadDerby();
  void LoadFree();
  void LoadLocation(int index);
  void LoadFallcars();
  void LoadChallenge(int index);
  void LoadTestDerby();
  void BtnSceneLeft();
  void BtnSceneRight();
  void SelectDerby();
  void SelectFree();
  void ApplyScene();

  int currentScene() const { return currentScene_; }
  bool isDerby() const { return isDerby_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SceneLoader"; }

 private:
  bool IsBanned(int index) const;
  // Steps by `dir` until a location allowed in the current mode; one full cycle at most.
  void Browse(int dir);
  engine::Routine LoadAfterFrame(std::string target);
  int currentScene_ = 0;
  bool isDerby_ = true;
};

}  // namespace Tervo
