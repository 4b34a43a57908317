#pragma once
// The second package's AI path: an ordered list of waypoints, each with the room a computer driver
// may take on either side to overtake and the speed it should not pass there. Race drivers follow it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace engine::secondpackage {

class AIPath : public Component {
 public:
  // One point of the path: the marker it stands on, overtake room (units) left and right of the
  // line, and the speed limit there (km/h).
  struct WaypointData {
    Ref<Transform> path;
    float leftOvertakeZone = 1.f;
    float rightOvertakeZone = 1.f;
    float speedLimit = 150.f;
  };

  std::vector<WaypointData> waypoints;

  // Re-reads the markers' positions after the list changed; markers gone since are dropped.
  void Init();
  int Count() const { return static_cast<int>(points_.size()); }
  const WaypointData& At(int i) const { return waypoints[static_cast<size_t>(i)]; }
  Vector3 PositionAt(int i) const { return points_[static_cast<size_t>(i)]; }
  // The waypoint nearest to `p` (-1 on an empty path).
  int Nearest(const Vector3& p) const;

  void Awake() override { Init(); }
  std::string_view TypeName() const override { return "AIPath"; }

 private:
  std::vector<Vector3> points_;
};

}  // namespace engine::secondpackage
