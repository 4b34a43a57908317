#pragma once
// Scenes: functions that build objects, registered by name with a build index. One scene is loaded at a
// time; objects marked to survive loads live on in a persistent scene of their own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Runtime;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

// Progress of an asynchronous scene load or resource request, polled by the caller.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false the load stops at progress 0.9 and the new scene is not activated.
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

 private:
  friend class Runtime;
  friend class SceneManager;
  friend class Resources;
  float progress_ = 0.f;
  bool done_ = false;
  bool failed_ = false;
  int framesLeft_ = 0;
  std::string target_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  // Registers a scene; its build index is the order of registration. A second registration of the
  // same name replaces the builder and keeps the index.
  static int Register(std::string name, SceneBuilder build);
  static bool IsRegistered(std::string_view name);
  static int sceneCountInBuildSettings();
  static std::string NameOfBuildIndex(int index);
  static int BuildIndexOf(std::string_view name);
  // Forgets every registered scene, so build indices count from zero again.
  static void ClearForTests();

  // Requests a load that replaces the loaded scene at the start of the next frame. False (and logged)
  // when no scene has that name or index.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Loads over a few frames; activates when allowSceneActivation is true. Empty when unknown.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  // A load has been requested and its scene is not in yet (synchronous loads count until the next frame).
  static bool isLoadingScene();

  static Scene& GetActiveScene();
  static Scene& PersistentScene();
  static int sceneCount();  // loaded scenes, the persistent one counted when it holds objects

  // Raised after a new scene is built and its objects have been created (before any Start).
  static Event<Scene&>& sceneLoaded();
  // Raised when a scene has been unloaded (its objects are gone).
  static Event<const std::string&>& sceneUnloaded();
};

// Visits every live object of the loaded scenes (active scene first, then the persistent one).
void ForEachLoadedObject(const std::function<void(GameObject*)>& fn);

}  // namespace engine
