#include "game/appflow/settings/PlatformBridges.h"

#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "engine/vehicle/CarSettings.h"
#include "game/appflow/settings/QualityConsumers.h"
#include "game/profile/ProfileBridges.h"

void InstallPlatformBridges() {
  ProfileBridges::systemMemorySize = [] { return engine::SystemInfo::systemMemorySize(); };
  ProfileBridges::setQualityLevel = [](int level) { engine::QualitySettings::SetQualityLevel(level, true); };
  ProfileBridges::setResolution = [](int w, int h) {
    if (w > 0 && h > 0) engine::Screen::SetResolution(w, h, true);
  };
  ProfileBridges::setSkidmarks = [](bool on) { engine::CarSettings::Instance().useSkidmarks = on; };
  ProfileBridges::setParticles = [](bool on) { engine::CarSettings::Instance().useParticles = on; };
  // The native size the resolution holder recorded; none (and so no change) before one has started, so
  // scaling never compounds on an already scaled screen.
  ProfileBridges::mainResolution = []() -> std::pair<int, int> {
    DynamicResolution* d = DynamicResolution::Instance.get();
    if (!d) return {0, 0};
    engine::Vector2 r = d->MainRes();
    return {static_cast<int>(r.x), static_cast<int>(r.y)};
  };
}
