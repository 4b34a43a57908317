/*
 * Places its object in LateUpdate(), after the frame's Update() calls, with LocalOffset measured
 * along the followed object's own axes.
 */
#include "game/crashtests/ui/FollowObject.h"

void FollowObject::LateUpdate() {
  if (!ObjectToFollow) return;
  engine::Transform* t = ObjectToFollow.get();
  transform()->SetPosition(t->position() + WorldOffset + t->right() * LocalOffset.x + t->up() * LocalOffset.y +
                           t->forward() * LocalOffset.z);
  if (MatchRotation) transform()->SetRotation(t->localRotation());
}
