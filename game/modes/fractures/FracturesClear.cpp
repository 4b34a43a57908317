/*
 * Waits two game seconds after the call, then destroys the first child's object if there is a
 * child at that time.
 */
#include "game/modes/fractures/FracturesClear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void FracturesClear::ClearFractures() { StartCoroutine("ClearChildren", ClearLater()); }

engine::Routine FracturesClear::ClearLater() {
  engine::Debug::Log("Clear start");
  co_await engine::WaitForSeconds{2.f};
  auto kids = transform()->children();
  if (!kids.empty()) engine::Destroy(kids.front()->gameObject());
}
