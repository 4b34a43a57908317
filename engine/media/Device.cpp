/*
 * Answers device, quality and application queries from one in-memory record instead of from real
 * hardware. Every static accessor except the two that return constants goes through D(), which
 * hands out that record and resets it when a new runtime is detected. Setters write into it, and
 * later getters read the same values back. Requests such as opening a link or vibrating add to a
 * list or a counter there, so a caller can check afterwards what was asked for.
 */
#include "engine/media/Device.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RuntimeEpoch.h"

namespace engine {
namespace {
struct DeviceState {
  int memory = 4096;
  std::string model = "Headless Phone";
  std::string os = "Android OS 13 / API-33";
  std::vector<std::string> quality{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 3;
  int vsync = 1;
  int pixelLights = 4;
  std::string identifier = "com.studio.crashgame";
  SystemLanguage language = SystemLanguage::English;
  int targetFrameRate = -1;
  bool internet = true;
  std::vector<std::string> urls;
  std::vector<int> crashes;
  int vibrations = 0;
};
// Renewed() is true on the first call and again once the previous runtime's event list is gone, so
// settings and recorded requests don't leak from one runtime into the next. The reset assigns in
// place: references from names() or openedUrls() still point at the same vectors, but their
// contents change.
DeviceState& D() {
  static DeviceState d;
  static RuntimeEpoch epoch;
  if (epoch.Renewed()) d = DeviceState{};
  return d;
}
}  // namespace

int SystemInfo::systemMemorySize() { return D().memory; }
std::string SystemInfo::deviceModel() { return D().model; }
std::string SystemInfo::deviceUniqueIdentifier() { return "00000000000000000000000000000000"; }
std::string SystemInfo::operatingSystem() { return D().os; }
int SystemInfo::processorCount() { return 8; }
void SystemInfo::SetSystemMemorySize(int mb) { D().memory = mb; }
void SystemInfo::SetDeviceModel(std::string model) { D().model = std::move(model); }
void SystemInfo::SetOperatingSystem(std::string os) { D().os = std::move(os); }

const std::vector<std::string>& QualitySettings::names() { return D().quality; }
int QualitySettings::GetQualityLevel() { return D().level; }
void QualitySettings::SetQualityLevel(int index, bool) {
  int n = static_cast<int>(D().quality.size());
  // An empty list is handled apart because std::clamp needs its lower bound not above its upper
  // one, and n - 1 would be -1.
  D().level = n == 0 ? 0 : std::clamp(index, 0, n - 1);
}
void QualitySettings::SetNames(std::vector<std::string> names) {
  D().quality = std::move(names);
  // Reapplies the current level against the new list: level 3 with two names becomes 1. A longer
  // list leaves the level as it was.
  SetQualityLevel(D().level);
}
int QualitySettings::pixelLightCount() { return D().pixelLights; }
void QualitySettings::SetPixelLightCount(int n) { D().pixelLights = n < 0 ? 0 : n; }
int QualitySettings::vSyncCount() { return D().vsync; }
void QualitySettings::SetVSyncCount(int n) { D().vsync = n; }

std::string AppInfo::identifier() { return D().identifier; }
void AppInfo::SetIdentifier(std::string id) { D().identifier = std::move(id); }
SystemLanguage AppInfo::systemLanguage() { return D().language; }
void AppInfo::SetSystemLanguage(SystemLanguage language) { D().language = language; }
int AppInfo::targetFrameRate() { return D().targetFrameRate; }
void AppInfo::SetTargetFrameRate(int fps) { D().targetFrameRate = fps; }
bool AppInfo::internetReachable() { return D().internet; }
void AppInfo::SetInternetReachable(bool on) { D().internet = on; }
void AppInfo::OpenURL(const std::string& url) { D().urls.push_back(url); }
const std::vector<std::string>& AppInfo::openedUrls() { return D().urls; }
void AppInfo::ForceCrash(int category) {
  Debug::LogWarning("[AppInfo] forced crash requested (category " + std::to_string(category) + "), not carried out");
  D().crashes.push_back(category);
}
const std::vector<int>& AppInfo::forcedCrashes() { return D().crashes; }

void Handheld::Vibrate() { ++D().vibrations; }
int Handheld::vibrations() { return D().vibrations; }

}  // namespace engine
