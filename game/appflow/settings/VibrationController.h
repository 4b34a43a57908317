#pragma once
// The stored vibration switch ("Vibration_isOn") with its on and off looks; hands the state to the
// utility singleton that vibrates.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class VibrationController : public engine::Component {
 public:
  static constexpr const char* kKey = "Vibration_isOn";
  bool isOn = true;
  engine::Ref<engine::Button> btnSounds;
  engine::Ref<engine::GameObject> on, off;

  void OnClick();
  void PublicOnClick();
  void Apply();
  void UpdateVibroStatus();

  void Awake() override;
  void Start() override { UpdateVibroStatus(); }
  std::string_view TypeName() const override { return "VibrationController"; }
};

// The language picker: two languages, left and right wrap.
class SettingsLanguage : public engine::Component {
 public:
  void BtnLeft();
  void BtnRight();
  void Check();
  int current() const { return current_; }
  void Start() override;
  std::string_view TypeName() const override { return "SettingsLanguage"; }

 private:
  void Set();
  int current_ = 1;
};
