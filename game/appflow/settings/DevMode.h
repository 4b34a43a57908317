#pragma once
// Developer-mode switches: named flags and whether developer objects hide on each platform. The
// manager is found or created and survives scene loads; a client hides its listed objects.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/orviknotch/Singleton.h"

class DevModeManager : public Singleton<DevModeManager> {
 public:
  struct DevFlag {
    std::string key;
    bool isEnable = false;
  };
  bool hideObjectsOnIOS = true;
  bool hideObjectsOnAndroid = true;
  std::vector<DevFlag> flags;

  // The first flag with that key; a key the scene does not list reads false, with a log line.
  bool GetFlag(const std::string& key) const;
  bool HideObjectsOnIOS() const { return hideObjectsOnIOS; }
  bool HideObjectsOnAndroid() const { return hideObjectsOnAndroid; }

  void Awake() override { SetDontDestroy(); }
  std::string_view TypeName() const override { return "DevModeManager"; }
};

class DevModeClient : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objectsForHideOnIOS, objectsForHideOnAndroid;
  void Start() override;
  std::string_view TypeName() const override { return "DevModeClient"; }
};
