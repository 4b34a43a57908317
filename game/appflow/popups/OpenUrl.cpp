/*
 * Acts on the Android fields alone: with an empty address a click does nothing, and a button
 * without a parent hides itself despite disableParent.
 */
#include "game/appflow/popups/OpenUrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Device.h"

void OpenUrl::Start() {
  if (android) return;
  engine::Transform* parent = transform()->parent();
  (disableParent && parent ? parent->gameObject() : gameObject())->SetActive(false);
}

void OpenUrl::OnClick() {
  if (!andoidURL.empty()) engine::AppInfo::OpenURL(andoidURL);
}
