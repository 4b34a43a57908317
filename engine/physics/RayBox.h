#pragma once
// The exact ray test against a box that our ray queries use (Bullet's convex ray casts drop or misplace
// hits on long boxes such as floors).
#include <btBulletCollisionCommon.h>

namespace engine::detail {

// Entry of the segment from..to (world) into a box of half extents `h` posed at `pose`: fraction along
// the segment and the world normal of the face crossed. Misses when the segment starts inside.
bool SegmentBox(const btVector3& from, const btVector3& to, const btTransform& pose, const btVector3& h,
                btScalar& fraction, btVector3& normal);

// Sets up a broadphase ray callback for the segment from..to (direction inverse, signs, length).
void AimBroadphaseRay(btBroadphaseRayCallback& cb, const btVector3& from, const btVector3& to);

}  // namespace engine::detail
