/*
 * Keeps the table of scene builders and turns load calls into requests that the Runtime carries
 * out later. A scene's build index is its position in that table, so loads by index are first
 * resolved to a name and then take the same path as loads by name. Unknown scenes are logged and
 * refused before anything is queued. The active scene, the persistent scene and the events come
 * from the Runtime.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
struct Entry {
  std::string name;
  SceneBuilder build;
};
// A static inside the function is built on first use, so scenes can be registered from static
// initialisers in other source files.
std::vector<Entry>& Registry() {
  static std::vector<Entry> r;
  return r;
}
void LogUnknown(std::string_view what) {
  Debug::LogError("Scene '" + std::string(what) +
                  "' couldn't be loaded because it has not been added to the build settings");
}
}  // namespace

// Returns a copy of the builder, or an empty function for an unknown name, which callers must test
// before calling.
SceneBuilder FindSceneBuilder(std::string_view name) {
  for (auto& e : Registry()) {
    if (e.name == name) return e.build;
  }
  return {};
}

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Newest first, so children (made after their parents) go before them.
  while (!objects_.empty()) objects_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& g : objects_) {
    // objects_ holds children as well as roots, hence the parent check.
    if (g->IsAlive() && !g->transform()->parent()) out.push_back(g.get());
  }
  return out;
}

int SceneManager::Register(std::string name, SceneBuilder build) {
  auto& r = Registry();
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i].name == name) {
      r[i].build = std::move(build);
      return static_cast<int>(i);
    }
  }
  r.push_back({std::move(name), std::move(build)});
  return static_cast<int>(r.size() - 1);
}

void SceneManager::ClearForTests() { Registry().clear(); }

bool SceneManager::IsRegistered(std::string_view name) { return BuildIndexOf(name) >= 0; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

std::string SceneManager::NameOfBuildIndex(int index) {
  auto& r = Registry();
  if (index < 0 || index >= static_cast<int>(r.size())) return {};
  return r[static_cast<size_t>(index)].name;
}

int SceneManager::BuildIndexOf(std::string_view name) {
  auto& r = Registry();
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!IsRegistered(name)) {
    LogUnknown(name);
    return false;
  }
  Runtime::Get().RequestLoad(std::string(name), nullptr);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  std::string name = NameOfBuildIndex(buildIndex);
  // NameOfBuildIndex answers an index outside the table with an empty name.
  if (name.empty()) {
    LogUnknown("build index " + std::to_string(buildIndex));
    return false;
  }
  return LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!IsRegistered(name)) {
    LogUnknown(name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Two ticks of waiting: progress goes to 0.45, then 0.9, and the third tick activates if
  // allowed.
  op->framesLeft_ = 2;
  op->target_ = std::string(name);
  Runtime::Get().RequestLoad(std::string(name), op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    LogUnknown("build index " + std::to_string(buildIndex));
    return nullptr;
  }
  return LoadSceneAsync(name);
}

bool SceneManager::isLoadingScene() { return Runtime::Get().loadPending(); }

Scene& SceneManager::GetActiveScene() { return *Runtime::Get().activeScene(); }

Scene& SceneManager::PersistentScene() { return *Runtime::Get().persistentScene(); }

int SceneManager::sceneCount() {
  // The active scene counts as one even when empty; the persistent one adds one if it has a root
  // object.
  return 1 + (Runtime::Get().persistentScene()->GetRootGameObjects().empty() ? 0 : 1);
}

Event<Scene&>& SceneManager::sceneLoaded() { return Runtime::Get().sceneLoaded(); }

Event<const std::string&>& SceneManager::sceneUnloaded() { return Runtime::Get().sceneUnloaded(); }

void ForEachLoadedObject(const std::function<void(GameObject*)>& fn) {
  Runtime& rt = Runtime::Get();
  for (Scene* sc : {rt.activeScene(), rt.persistentScene()}) {
    // Index loop: the callback may create objects.
    auto& objs = sc->objects();
    // size() is read again on each pass, so objects added by the callback are visited too. The
    // pointer g stays valid if the vector grows, since the objects are held by unique_ptr.
    for (size_t i = 0; i < objs.size(); ++i) {
      GameObject* g = objs[i].get();
      if (g->IsAlive()) fn(g);
    }
  }
}

}  // namespace engine
