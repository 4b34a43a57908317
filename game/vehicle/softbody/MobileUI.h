#pragma once
// On-screen controls of second-package cars: one of several control layouts (remembered under
// "MobileControlsIndex"), the extra buttons wired to the package input, and that input handed to the
// arena HUD's steering buttons. Only on phones.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/secondpackage/MobileControlLayout.h"
#include "engine/vehicle/secondpackage/PlayerController.h"
#include "engine/vehicle/secondpackage/UserInput.h"

class MobileUI : public engine::Component {
 public:
  static constexpr const char* kControlsIndexKey = "MobileControlsIndex";

  engine::Ref<engine::secondpackage::UserInput> UserInput;
  engine::Ref<engine::secondpackage::PlayerController> PlayerController;
  engine::Ref<engine::Text> CurrentControlText;
  std::vector<engine::Ref<engine::secondpackage::MobileControlLayout>> AllControls;
  engine::Ref<engine::Button> LeftButton, RightButton;
  engine::Ref<engine::Button> NextGearBtn, PrevGearBtn, SwitchLightsBtn, SwitchLeftTurnSignalBtn,
      SwitchRightTurnSignalBtn, SwitchAlarmBtn, ConnectTrailerBtn, ResetCarBtn, ChangeViewBtn, RestoreCarBtn,
      RestartSceneBtn, SetNextCarBtn, ExitFromCar;
  int SelectedIndex = 0;
  engine::Ref<engine::Button> SelectNextControl;

  void SelectControl(int index);
  void OnSelectNextControl();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "MobileUI"; }
};
