#pragma once
// The arena settings screen's graphics quality and physics step pickers (left and right buttons that
// wrap), and the three-way physics step choice. The quality persists under "CurrentQuality".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SettingsQuality : public engine::Component {
 public:
  static constexpr const char* kQualityKey = "CurrentQuality";
  static constexpr const char* kPhysicsKey = "CurrentPhysics";

  std::vector<engine::Ref<engine::GameObject>> timeNames;  // one marker per physics step
  std::vector<float> times;                                // the physics steps in seconds
  std::vector<engine::Ref<engine::GameObject>> qualityNames;

  void BtnLeftQuality();
  void BtnRightQuality();
  void BtnLeftPhysics();
  void BtnRightPhysics();
  void ApplyQuality();
  void ApplyPhysics();

  int currentQuality() const { return currentQuality_; }
  int currentTime() const { return currentTime_; }

  void Start() override;
  std::string_view TypeName() const override { return "SettingsQuality"; }

 private:
  int currentTime_ = 0;
  int currentQuality_ = 0;
};

class SettingsPhysics : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> btnsOff, btnsOn;  // three each
  void SelectMe(int n);
  void Start() override { SelectMe(0); }
  std::string_view TypeName() const override { return "SettingsPhysics"; }
};
