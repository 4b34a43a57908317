#pragma once
// Resources by path: prefabs (object factories) and records (shared data objects), registered by the
// scene code the way an editor would have saved them, loaded by path and type.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

// A prefab builds its object tree under the root it is given.
class Prefab : public Object {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Prefab(std::string name, Builder build) : Object(std::move(name)), build_(std::move(build)) {}
  const Builder& builder() const { return build_; }

 private:
  Builder build_;
};

class Resources {
 public:
  static void RegisterPrefab(std::string path, Prefab::Builder build);
  // Records: shared objects created once on first load. T derives from Object.
  template <class T>
  static void RegisterRecord(std::string path, std::function<std::shared_ptr<T>()> make) {
    AddRecord(std::move(path), [make = std::move(make)]() -> std::shared_ptr<Object> { return make(); });
  }
  static bool Exists(std::string_view path);

  // Loads by path and type: empty when missing or of another type.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadObject(path));
  }
  // Everything under `folder` of type T, in path order.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& p : PathsUnder(folder)) {
      if (auto t = Load<T>(p)) out.push_back(std::move(t));
    }
    return out;
  }
  static std::vector<std::string> PathsUnder(std::string_view folder);

  // A request completed on a later frame; `asset` is set when done (empty when missing).
  struct Request {
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<Object> asset;
  };
  static std::shared_ptr<Request> LoadAsync(std::string_view path);

  static std::shared_ptr<Object> LoadObject(std::string_view path);
  static void ClearForTests();

 private:
  static void AddRecord(std::string path, std::function<std::shared_ptr<Object>()> make);
};

// Builds a copy of the prefab in the active scene, named "<name>(Clone)". Creation callbacks of the
// whole copy run after it is built.
GameObject* Instantiate(const std::shared_ptr<const Prefab>& prefab);
GameObject* Instantiate(const std::shared_ptr<const Prefab>& prefab, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Prefab>& prefab, Transform* parent);
// Copies a live object: rebuilt from the prefab it came from, with its pose, tag, layer and active flag.
// Objects built without a prefab cannot be copied: logged, none returned.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

}  // namespace engine
