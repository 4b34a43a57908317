/*
 * Measures an object by merging the world boxes of the mesh renderers found on it and below it,
 * then hands out the centre or the largest half-size of the result. Both public functions walk the
 * whole hierarchy again on each call, since nothing is cached.
 */
#include "game/crashtests/vortelk/V_GetBounds.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Bounds.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"

namespace {

// World box of one renderer: its mesh's local box, each corner taken to world space.
std::optional<engine::Bounds> RendererBounds(engine::MeshRenderer* r) {
  auto* filter = r->GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh) return std::nullopt;
  const engine::Bounds& local = filter->sharedMesh->bounds();
  engine::Transform* t = r->transform();
  // Starts as a point on the first corner; a box started at the origin would wrongly take the
  // origin in.
  engine::Bounds out(t->TransformPoint(local.min()), engine::Vector3::zero);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i pick the side per axis: i = 5 takes max x, min y and max z. A rotation
    // can make any corner the outermost, so two would not do.
    engine::Vector3 corner{i & 1 ? local.max().x : local.min().x, i & 2 ? local.max().y : local.min().y,
                           i & 4 ? local.max().z : local.min().z};
    out.Encapsulate(t->TransformPoint(corner));
  }
  return out;
}

std::optional<engine::Bounds> Combined(engine::Transform* obj) {
  if (!obj) return std::nullopt;
  std::optional<engine::Bounds> box;
  // Only mesh renderers exist here; trail and particle renderers have no box to add.
  for (auto* r : obj->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
    auto b = RendererBounds(r);
    if (!b) continue;
    // The first box is taken as it is, for the same reason.
    if (box) box->Encapsulate(*b);
    else box = b;
  }
  return box;
}

}  // namespace

engine::Vector3 V_GetBounds::GetBoundsCenter(engine::Transform* obj) {
  auto box = Combined(obj);
  return box ? box->center : engine::Vector3::zero;
}

float V_GetBounds::MaxBoundsExtent(engine::Transform* obj) {
  auto box = Combined(obj);
  if (!box) return 0.f;
  return std::max({box->extents.x, box->extents.y, box->extents.z});
}
