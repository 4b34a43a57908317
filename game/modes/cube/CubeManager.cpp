/*
 * Finds the pieces of a slice with rays and turns them by hanging them under the rotator for the
 * length of a coroutine. The manager's isRotation flag is the lock shared by the rotators: Rotate
 * takes it, and Turn gives it back before the slices are collected again.
 */
#include "game/modes/cube/CubeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using namespace engine;

void CubeManager::RefreshAll() {
  for (auto& r : rotators) {
    if (r) r->CollectCubes();
  }
}

void CubeRotator::CollectCubes() {
  cubes.clear();
  const Vector3 c = transform()->position();
  // World axes, so the rotator's own angles have no effect on which pieces are found.
  const Vector3 f = Vector3::forward, r = Vector3::right, u = Vector3::up;
  Vector3 origins[3];
  Vector3 dir = u;
  switch (type) {
    case 1:
      // Three parallel rays cover the slice, each starting two units outside the centre. For a
      // centre at (0, 1, 0) they start at x = -2, y = 1 and z = -1, 0 and 1, and run along x.
      origins[0] = c - f - r * 2.f, origins[1] = c - r * 2.f, origins[2] = c + f - r * 2.f;
      dir = r;
      break;
    case 2:
      origins[0] = c - u * 2.f - r, origins[1] = c - u * 2.f, origins[2] = c - u * 2.f + r;
      break;
    default:
      origins[0] = c - u * 2.f - f, origins[1] = c - u * 2.f, origins[2] = c - u * 2.f + f;
      break;
  }
  for (const Vector3& o : origins) {
    for (const RaycastHit& h : Physics::RaycastAll(o, dir)) {
      if (auto* seg = h.collider ? h.collider->GetComponent<CubeSegment>() : nullptr) cubes.emplace_back(seg);
    }
  }
}

void CubeRotator::Rotate(int direction) {
  CubeManager* m = CubeManager::Instance();
  if (m && m->isRotation) return;
  if (m) m->isRotation = true;
  StartCoroutine(Turn(direction));
}

Routine CubeRotator::Turn(int direction) {
  for (auto& s : cubes) {
    if (s) s->transform()->SetParent(transform(), true);
  }
  oldRot = transform()->localEulerAngles();
  newRot = oldRot + Vector3(0, 90.f * static_cast<float>(direction), 0);
  for (int i = 0; i < 30; ++i) {
    // From a rest at zero and direction 1, step 15 gives 45 degrees and the last step 87; the
    // exact 90 is set after the loop.
    transform()->SetLocalEulerAngles(oldRot + newRot * (static_cast<float>(i) / 30.f));
    co_await WaitForSeconds{1.f / 30.f};
  }
  transform()->SetLocalEulerAngles(newRot);
  co_await NextFrame{};
  for (auto& s : cubes) {
    if (s) s->transform()->SetParent(nullptr, true);
  }
  // Only after the pieces are released: resetting the angles earlier would turn them back. The
  // next turn then starts from zero.
  transform()->SetLocalEulerAngles(Vector3::zero);
  if (CubeManager* m = CubeManager::Instance()) {
    m->isRotation = false;
    // The turn has moved pieces into other slices, so the other rotators' lists are out of date as
    // well.
    m->RefreshAll();
  }
}
