#pragma once
// Device and application facts beyond engine/core/Application.h, plus the requests a phone would carry
// out (open a link, vibrate, crash on purpose). Requests are recorded, never carried out here.
#include <string>
#include <vector>

namespace engine {

enum class SystemLanguage { English, Russian, Ukrainian, German, French, Spanish, Unknown };
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

class SystemInfo {
 public:
  static int systemMemorySize();  // MB
  static std::string deviceModel();
  static std::string deviceUniqueIdentifier();
  static std::string operatingSystem();
  static int processorCount();
  static void SetSystemMemorySize(int mb);
  static void SetDeviceModel(std::string model);
  static void SetOperatingSystem(std::string os);
};

class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // Out-of-range levels are clamped, as the engine does.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static void SetNames(std::vector<std::string> names);  // scene or runner set-up; keeps the level in range
  static int pixelLightCount();
  static void SetPixelLightCount(int n);
  static int vSyncCount();
  static void SetVSyncCount(int n);
};

// Facts and requests of the running application that core's Application does not hold.
class AppInfo {
 public:
  static std::string identifier();  // "com.studio.crashgame" unless set
  static void SetIdentifier(std::string id);
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool internetReachable();
  static void SetInternetReachable(bool on);

  static void OpenURL(const std::string& url);   // recorded
  static const std::vector<std::string>& openedUrls();
  static void ForceCrash(int category);          // recorded, never carried out
  static const std::vector<int>& forcedCrashes();
};

class Handheld {
 public:
  static void Vibrate();  // recorded
  static int vibrations();
};

}  // namespace engine
