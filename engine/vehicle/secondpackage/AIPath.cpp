/*
 * Copies the markers' positions into a list that position lookups and the nearest search read, so
 * a moved marker counts only after Init runs again.
 */
#include "engine/vehicle/secondpackage/AIPath.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::secondpackage {

void AIPath::Init() {
  // Must come before the copy, so one index fits both lists.
  std::erase_if(waypoints, [](const WaypointData& w) { return !w.path; });
  points_.clear();
  for (const auto& w : waypoints) points_.push_back(w.path->position());
}

int AIPath::Nearest(const Vector3& p) const {
  int best = -1;
  float bestDist = 0.f;
  for (int i = 0; i < Count(); ++i) {
    float d = (points_[static_cast<size_t>(i)] - p).sqrMagnitude();
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

}  // namespace engine::secondpackage
