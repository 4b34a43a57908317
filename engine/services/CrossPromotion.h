#pragma once
// The cross-promotion package: a popup showing the studio's other apps, read from the settings
// resource "CrossPromoSettingsData". A tap on an app hands its id to the game, which opens the app's
// store page (the link is the game's, from its store host; the id is checked to be a plain app id).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class CrossPromoSettingsData : public Object {
 public:
  struct App {
    std::string title;
    std::string appId;   // store id, such as "com.studio.game"
    std::string sprite;  // picture from the sprite table
  };
  CrossPromoSettingsData() : Object("CrossPromoSettingsData") {}
  std::vector<App> apps;
  std::string popupPrefab = "CrossPromo/Popup";
};

class CrossPromotion {
 public:
  static constexpr const char* kSettingsPath = "CrossPromoSettingsData";

  // Shows the popup in the active scene. Without the settings resource or apps, nothing shows (logged).
  static void Show();
  static std::shared_ptr<CrossPromoSettingsData> Settings();
  // An app of the settings was tapped: refused unless the id is one of the settings' apps.
  static void OpenApp(const std::string& appId);
  static bool IsPlainAppId(const std::string& appId);

  static void SetOpenAppPage(std::function<void(const std::string& appId)> open);

  // Control face.
  static int TimesShown();
  static const std::vector<std::string>& Opened();
  static void ResetForTests();
};

}  // namespace engine
