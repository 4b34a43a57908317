/*
 * Gives layer numbers 9 to 12 their names in the engine's layer table, using the constants that
 * the header declares.
 */
#include "scenes/ProjectLayers.h"

#include "engine/core/LayerMask.h"

namespace scenes {

void RegisterLayers() {
  engine::LayerMask::SetLayerName(kObstacleLayer, "Obstacle");
  engine::LayerMask::SetLayerName(kFragmentLayer, "Fragment");
  engine::LayerMask::SetLayerName(kPlayerVehicleLayer, "PlayerVehicle");
  engine::LayerMask::SetLayerName(kWheelColliderLayer, "WheelCollider");
}

}  // namespace scenes
