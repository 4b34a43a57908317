/*
 * Measures a car once on waking, by growing a world-space box round its meshes and storing the
 * mean edge length as targetDiameter.
 */
#include "game/vehicle/camera/VehicleViewConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/math/Bounds.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"

void VehicleViewConfig::Awake() {
  engine::Bounds box(transform()->position(), engine::Vector3::zero);
  for (auto* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
    auto* filter = r->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) continue;
    const engine::Bounds local = filter->sharedMesh->bounds();
    engine::Transform* t = r->transform();
    // Each bit of i picks max or min on one axis: 5 is max x, min y, max z. All eight corners are
    // needed because a rotated mesh can reach furthest at any of them.
    for (int i = 0; i < 8; ++i) {
      engine::Vector3 corner{(i & 1) ? local.max().x : local.min().x, (i & 2) ? local.max().y : local.min().y,
                             (i & 4) ? local.max().z : local.min().z};
      box.Encapsulate(t->TransformPoint(corner));
    }
  }
  const engine::Vector3 s = box.size();
  targetDiameter = (s.x + s.y + s.z) / 3.f;
}
