#pragma once
// The crash-test front end's persistent scene loader: one load at a time (requests while busy are
// ignored), time scale 1 on every load, the level's canvases and car container switched off first,
// and the profile's level achievements submitted once the new scene is active.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
}

class SceneLoader : public engine::Component {
 public:
  static inline engine::Ref<SceneLoader> Instance;
  // The level's car container object, when the level has one (set by the container's own code, so
  // the loader needs no knowledge of the modes).
  static inline std::function<engine::GameObject*()> findCarContainer;

  engine::Ref<engine::GameObject> loadingPanel;  // shown while a load runs (optional)

  bool busy() const { return busy_; }

  // No name reloads the active scene.
  void LoadLevelByName(std::optional<std::string> sceneName = std::nullopt);
  void LoadNextScene();
  static std::string GetCurrSceneName();

  // The loader of the running game, created (and kept across loads) when there is none yet.
  static SceneLoader* EnsureExists();

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SceneLoader"; }

 private:
  void BeginLoad(const std::string& name);
  engine::Routine WaitForLoad(std::shared_ptr<engine::AsyncOperation> op);
  bool busy_ = false;
  bool duplicate_ = false;
};
