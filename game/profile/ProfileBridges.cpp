/*
 * Binds each hook to a thin wrapper over the engine, so profile code depends on replaceable
 * functions rather than on engine singletons. The hooks are static, so a replacement stays in
 * force for every caller until it is assigned again or ResetForTests runs.
 */
#include "game/profile/ProfileBridges.h"

#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "engine/vehicle/CarSettings.h"

namespace {

int EngineMemory() { return engine::SystemInfo::systemMemorySize(); }
void EngineQuality(int level) { engine::QualitySettings::SetQualityLevel(level, false); }
void EngineResolution(int w, int h) { engine::Screen::SetResolution(w, h, true); }
void EngineSkidmarks(bool on) { engine::CarSettings::Instance().useSkidmarks = on; }
void EngineParticles(bool on) { engine::CarSettings::Instance().useParticles = on; }

// The static is filled on the first call. Scaling always starts from that size, so changes don't
// compound: 1920 wide at 0.6 gives 1152, and a later 0.8 gives 1536, not 921.
std::pair<int, int> RecordedScreen() {
  // Recorded once, before a lowered graphics level shrinks the render resolution.
  static const std::pair<int, int> recorded{engine::Screen::width(), engine::Screen::height()};
  return recorded;
}

}  // namespace

std::function<int()> ProfileBridges::systemMemorySize = EngineMemory;
std::function<void(int)> ProfileBridges::setQualityLevel = EngineQuality;
std::function<void(int, int)> ProfileBridges::setResolution = EngineResolution;
std::function<void(bool)> ProfileBridges::setSkidmarks = EngineSkidmarks;
std::function<void(bool)> ProfileBridges::setParticles = EngineParticles;
std::function<std::pair<int, int>()> ProfileBridges::mainResolution = RecordedScreen;
// Left empty on purpose: LocalToday in GameData tests this slot and formats the clock's date
// itself when nothing is set.
std::function<std::string()> ProfileBridges::today;

void ProfileBridges::ResetForTests() {
  systemMemorySize = EngineMemory;
  setQualityLevel = EngineQuality;
  setResolution = EngineResolution;
  setSkidmarks = EngineSkidmarks;
  setParticles = EngineParticles;
  mainResolution = RecordedScreen;
  today = {};
}
