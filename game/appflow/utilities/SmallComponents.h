#pragma once
// Single-purpose scene components: platform switches, a random activator, a look-at-camera turn, an
// event-system cleaner, a button blocked during a test drive, and three that only mark objects.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

// Never shows in one platform's build: switches its object off whenever it comes alive there.
class PlatformDisable : public engine::Component {
 public:
  void Awake() override { Hide(); }
  void OnEnable() override { Hide(); }
  void Start() override { Hide(); }

 protected:
  explicit PlatformDisable(const char* platform) : platform_(platform) {}

 private:
  void Hide();
  const char* platform_;
};

class Android_Disable : public PlatformDisable {
 public:
  Android_Disable() : PlatformDisable("Android") {}
  std::string_view TypeName() const override { return "Android_Disable"; }
};

// In the Android build it does nothing.
class IOS_Disable : public PlatformDisable {
 public:
  IOS_Disable() : PlatformDisable("IPhonePlayer") {}
  std::string_view TypeName() const override { return "IOS_Disable"; }
};

// Switches on one object of its list, chosen at random, at its first activation.
class ActivateRandomObject : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objects;
  void Start() override;
  std::string_view TypeName() const override { return "ActivateRandomObject"; }
};

// Keeps its object turned towards the main camera.
class LookAtPlayer : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "LookAtPlayer"; }
};

// Makes its own event system the only one: every other event system's object and every widget touch
// dispatcher goes when it is created.
class DestroyOtherES : public engine::Component {
 public:
  std::vector<engine::Ref<engine::EventSystem>> eventSystems;
  engine::Ref<engine::EventSystem> myES;
  void Awake() override;
  std::string_view TypeName() const override { return "DestroyOtherES"; }
};

// A button that cannot be pressed during a test drive; its warning says why.
class InactiveButtonTilTestDrive : public engine::Component {
 public:
  engine::Ref<engine::GameObject> TestDriveWarning;
  void Awake() override;
  void OnEnable() override;
  std::string_view TypeName() const override { return "InactiveButtonTilTestDrive"; }

 private:
  engine::Ref<engine::Button> button_;
};

// Markers without behaviour.
class AssetBundleController : public engine::Component {
 public:
  static constexpr const char* kBundleName = "crashgame";
  static inline engine::Ref<AssetBundleController> Instance;
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "AssetBundleController"; }
};
class dontdestroy : public engine::Component {
 public:
  std::string_view TypeName() const override { return "dontdestroy"; }
};
class NGUIAddCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> myOverlayCamera;
  std::string_view TypeName() const override { return "NGUIAddCamera"; }
};
