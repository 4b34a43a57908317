/*
 * Changes a panel's anchors to the safe area while holding the listed objects at their height.
 * ApplySafeArea detaches them, sets the anchors, then reattaches them by list index, so parents
 * and positionY need one entry per listed object, even for an empty reference.
 */
#include "game/foundation/orviknotch/NotchClient.h"

#include "game/foundation/orviknotch/NotchManager.h"

namespace Orvik::Notch {

void NotchClient::ApplySafeArea() {
  parents.clear();
  positionY.clear();
  Remember();
  engine::RectTransform* rect = engine::RectOf(gameObject());
  rect->SetAnchorMin(NotchManager::Instance()->GetAnchors().first);
  const engine::Vector2 max = NotchManager::Instance()->GetAnchors().second;
  // With isIgnoreRight the right anchor is 1, whatever the safe area's right edge.
  rect->SetAnchorMax({isIgnoreRight ? 1.f : max.x, max.y});
  Apply();
}

void NotchClient::Remember() {
  for (auto& o : ignoredObjects) {
    engine::Transform* t = o ? o->transform() : nullptr;
    parents.push_back(t ? t->parent() : nullptr);
    positionY.push_back(t ? t->position().y : 0.f);
    if (t) t->SetParent(nullptr, true);
  }
}

void NotchClient::Apply() {
  for (size_t i = 0; i < ignoredObjects.size(); ++i) {
    engine::RectTransform* o = ignoredObjects[i].get();
    if (!o) continue;
    engine::Transform* t = o->transform();
    t->SetParent(parents[i].get(), true);
    engine::Vector3 p = t->position();
    t->SetPosition({p.x, positionY[i], p.z});
  }
}

}  // namespace Orvik::Notch
