/*
 * OnEnable starts the coroutine that switches the object off, so turning the object on is all a
 * caller has to do.
 */
#include "game/appflow/popups/CanvasLocker.h"

#include "engine/core/GameObject.h"

void CanvasLocker::Awake() {
  Instance = this;
  gameObject()->SetActive(false);
}

void CanvasLocker::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void CanvasLocker::OnEnable() { StartCoroutine(Release()); }

engine::Routine CanvasLocker::Release() {
  co_await engine::WaitForSeconds{delay};
  gameObject()->SetActive(false);
}
