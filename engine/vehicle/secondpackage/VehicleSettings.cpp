/*
 * Supplies the settings record through the resource system, registering a default one when none is
 * found. The default's two controller templates differ in name and in whether UserInput reads the
 * keyboard.
 */
#include "engine/vehicle/secondpackage/VehicleSettings.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/vehicle/secondpackage/PlayerController.h"
#include "engine/vehicle/secondpackage/UserInput.h"

namespace engine::secondpackage {
namespace {
std::shared_ptr<const Prefab> PlainController(bool mobile) {
  return std::make_shared<Prefab>(mobile ? "MobilePlayerController" : "DesktopPlayerController",
                                  [mobile](GameObject& root) {
                                    // On a phone the keyboard must stay off, or UserInput::Update
                                    // would overwrite the on-screen controls each frame.
                                    root.AddComponent<UserInput>()->ReadKeyboard = !mobile;
                                    root.AddComponent<PlayerController>();
                                  });
}
}  // namespace

bool VehicleSettings::IsMobilePlatform() const {
  // An override that is set wins even when it holds false.
  if (MobilePlatformOverride) return *MobilePlatformOverride;
  std::string p = Application::platform();
  return p == "Android" || p == "IPhonePlayer";
}

std::shared_ptr<VehicleSettings> VehicleSettings::Get() {
  if (auto s = Resources::Load<VehicleSettings>(kResourcePath)) return s;
  // Registered only after the first load fails, so a record already present is used unchanged.
  Resources::RegisterRecord<VehicleSettings>(kResourcePath, [] {
    auto s = std::make_shared<VehicleSettings>();
    s->MobilePlayerController = PlainController(true);
    s->DesktopPlayerController = PlainController(false);
    return s;
  });
  return Resources::Load<VehicleSettings>(kResourcePath);
}

}  // namespace engine::secondpackage
