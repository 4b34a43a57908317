#pragma once
// Application state the game reads: pause and focus, quitting, version and platform facts.
#include <string>

namespace engine {

class Application {
 public:
  static void SetPaused(bool paused);    // calls OnApplicationPause on every live component
  static void SetFocused(bool focused);  // calls OnApplicationFocus
  static bool isPaused();
  static bool isFocused();
  static void Quit();
  static bool quitRequested();
  static std::string version();
  static void SetVersion(std::string v);
  static std::string platform();         // "Android" by default
  static void SetPlatform(std::string p);
  static bool isAndroid();               // the platform is "Android"
  static std::string productName();      // "Crash Game" by default
  static void SetProductName(std::string name);
  static void ResetForTests();
};

}  // namespace engine
