#pragma once
// The fracture package's object pool: spawned copies of a template are switched off instead of being
// destroyed and handed out again on the next spawn, so props thrown often (bombs, debris) do not
// rebuild their tree every time.
#include <memory>

#include "engine/core/math/Math.h"

namespace engine {

class GameObject;
class Prefab;

class ObjectPool {
 public:
  // A switched-off copy of `prefab` placed at the pose and switched on, or a new copy when none is
  // free. A reused copy comes back at rest. None without a template.
  static GameObject* Spawn(const std::shared_ptr<const Prefab>& prefab, const Vector3& position,
                           const Quaternion& rotation);
  // Switches a spawned copy off and keeps it for the next spawn of its template.
  static void Despawn(GameObject* object);
  // Copies kept free for `prefab` (copies destroyed meanwhile are not counted).
  static int FreeCount(const std::shared_ptr<const Prefab>& prefab);
  static void ClearForTests();
};

}  // namespace engine
