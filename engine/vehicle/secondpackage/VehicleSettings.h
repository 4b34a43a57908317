#pragma once
// The second package's settings record (resource "VehicleSettings"): the vehicles on offer (entry 0 is
// the player's car when a scene holds none), the player-controller templates for phone and desktop,
// and whether this is a phone.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace engine::secondpackage {

class VehicleSettings : public Object {
 public:
  VehicleSettings() : Object("VehicleSettings") {}

  std::vector<std::shared_ptr<const Prefab>> AvailableVehicles;
  std::shared_ptr<const Prefab> MobilePlayerController;
  std::shared_ptr<const Prefab> DesktopPlayerController;
  // Unset: a phone when the application runs on Android or iOS.
  std::optional<bool> MobilePlatformOverride;

  bool IsMobilePlatform() const;

  // The registered record, or a default one (plain controller templates, no vehicles) registered on
  // first use.
  static std::shared_ptr<VehicleSettings> Get();
  static constexpr const char* kResourcePath = "VehicleSettings";
};

}  // namespace engine::secondpackage
