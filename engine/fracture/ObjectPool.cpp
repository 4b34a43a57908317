/*
 * Keeps switched-off copies in one free list per template and hands them out before making new
 * ones. Spawn puts a marker holding the template on each new copy, and Despawn reads that marker
 * to find the list the copy goes back to. The lists sit in one static map without a lock, so calls
 * must not overlap between threads.
 */
#include "engine/fracture/ObjectPool.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Free copies by template; a copy destroyed by its scene's unload reads as empty and is dropped.
std::map<const Prefab*, std::vector<Ref<GameObject>>>& Free() {
  static std::map<const Prefab*, std::vector<Ref<GameObject>>> free;
  return free;
}

// Marks a copy with the template it came from.
class PooledObject : public Component {
 public:
  // Shared ownership keeps the template alive while the copy exists, so its address, the key of
  // the free map, cannot pass to another template meanwhile.
  std::shared_ptr<const Prefab> origin;
  std::string_view TypeName() const override { return "PooledObject"; }
};

}  // namespace

GameObject* ObjectPool::Spawn(const std::shared_ptr<const Prefab>& prefab, const Vector3& position,
                              const Quaternion& rotation) {
  if (!prefab) {
    Debug::LogError("[ObjectPool] Spawn without a template");
    return nullptr;
  }
  auto& free = Free()[prefab.get()];
  // Dead entries go first, so that the back of the list is a live object.
  std::erase_if(free, [](const Ref<GameObject>& r) { return !r; });
  if (!free.empty()) {
    GameObject* g = free.back().get();
    free.pop_back();
    // Moved and stopped while still off, so that the copy does not come on with its old pose or
    // speed.
    g->transform()->SetPositionAndRotation(position, rotation);
    if (auto* rb = g->GetComponent<Rigidbody>()) {
      rb->SetVelocity(Vector3::zero);
      rb->SetAngularVelocity(Vector3::zero);
    }
    g->SetActive(true);
    return g;
  }
  GameObject* g = Instantiate(prefab, position, rotation);
  if (g) g->AddComponent<PooledObject>()->origin = prefab;
  return g;
}

void ObjectPool::Despawn(GameObject* object) {
  if (!object) return;
  auto* mark = object->GetComponent<PooledObject>();
  if (!mark) {
    Debug::LogWarning("[ObjectPool] " + object->name() + " was not spawned by the pool; destroyed");
    Destroy(object);
    return;
  }
  auto& free = Free()[mark->origin.get()];
  // A second despawn of the same copy is ignored; listing it twice would let two spawns return one
  // object.
  if (std::any_of(free.begin(), free.end(), [&](const Ref<GameObject>& r) { return r.get() == object; })) return;
  object->SetActive(false);
  free.emplace_back(object);
}

int ObjectPool::FreeCount(const std::shared_ptr<const Prefab>& prefab) {
  // A lookup with find adds no empty list for an unknown template.
  auto it = Free().find(prefab.get());
  if (it == Free().end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](auto& r) { return bool(r); }));
}

void ObjectPool::ClearForTests() {
  Free().clear();
}

}  // namespace engine
