/*
 * Works in two stages: Awake switches the object off when the platform is not mobile and otherwise
 * binds the layouts to the shared UserInput, then Start restores the stored layout and attaches
 * the button listeners. A press travels to the input object, the player controller or the scene's
 * GameController, each checked again at click time, so a press with its target absent does
 * nothing.
 */
#include "game/vehicle/softbody/MobileUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/vehicle/secondpackage/VehicleSettings.h"
#include "game/vehicle/softbody/ArenaLinks.h"
#include "game/vehicle/softbody/GameController.h"

using namespace engine;
namespace sp = engine::secondpackage;

void MobileUI::Awake() {
  bool mobile = sp::VehicleSettings::Get()->IsMobilePlatform();
  gameObject()->SetActive(mobile);
  if (!mobile) return;
  for (auto& layout : AllControls) {
    if (layout) layout->Init(UserInput.get());
  }
}

void MobileUI::Start() {
  if (auto* hud = FindObjectOfType<SteeringButtonsLink>()) hud->SetSteeringInput(UserInput.get());
  if (!PlayerController) PlayerController = GetComponentInParent<sp::PlayerController>();

  if (SelectNextControl) SelectNextControl->onClick.AddListener([this] { OnSelectNextControl(); });
  SelectedIndex = PlayerPrefs::GetInt(kControlsIndexKey, 0);
  SelectControl(SelectedIndex);

  // The listener outlives this local helper, so it captures this and the member pointer by value.
  // Unassigned buttons are skipped.
  auto wire = [this](Ref<Button>& button, void (sp::UserInput::*action)()) {
    if (!button) return;
    button->onClick.AddListener([this, action] {
      if (UserInput) (UserInput.get()->*action)();
    });
  };
  wire(NextGearBtn, &sp::UserInput::NextGear);
  wire(PrevGearBtn, &sp::UserInput::PrevGear);
  wire(SwitchLightsBtn, &sp::UserInput::SwitchLights);
  wire(SwitchLeftTurnSignalBtn, &sp::UserInput::SwitchLeftTurnSignal);
  wire(SwitchRightTurnSignalBtn, &sp::UserInput::SwitchRightTurnSignal);
  wire(SwitchAlarmBtn, &sp::UserInput::SwitchAlarm);
  wire(ConnectTrailerBtn, &sp::UserInput::ConnectTrailer);
  wire(ResetCarBtn, &sp::UserInput::ResetCar);
  wire(ChangeViewBtn, &sp::UserInput::ChangeView);
  wire(RestoreCarBtn, &sp::UserInput::RestoreCar);
  if (RestartSceneBtn) {
    RestartSceneBtn->onClick.AddListener([] {
      if (auto* gc = GameController::Instance()) gc->RestartScene();
    });
  }
  if (SetNextCarBtn) {
    SetNextCarBtn->onClick.AddListener([] {
      if (auto* gc = GameController::Instance()) gc->SetNextCar();
    });
  }
  if (ExitFromCar) {
    // Decided once, here: a later change of CanExitFromCar neither shows nor hides the button.
    bool canExit = PlayerController && PlayerController->CanExitFromCar;
    ExitFromCar->gameObject()->SetActive(canExit);
    if (canExit) {
      ExitFromCar->onClick.AddListener([this] {
        if (PlayerController) PlayerController->ExitFromCar();
      });
    }
  }
}

// An index outside the list switches all layouts off and leaves the text as it was, which can
// happen when the stored index is 5 and only three layouts exist.
void MobileUI::SelectControl(int index) {
  for (int i = 0; i < static_cast<int>(AllControls.size()); ++i) {
    if (AllControls[static_cast<size_t>(i)]) AllControls[static_cast<size_t>(i)]->gameObject()->SetActive(i == index);
  }
  if (index >= 0 && index < static_cast<int>(AllControls.size()) && AllControls[static_cast<size_t>(index)] &&
      CurrentControlText) {
    CurrentControlText->SetText(AllControls[static_cast<size_t>(index)]->gameObject()->name());
  }
}

void MobileUI::OnSelectNextControl() {
  // Wraps to 0 past the end: three layouts go 0, 1, 2, 0. A stored index that is too large also
  // returns to 0 here.
  SelectedIndex = SelectedIndex + 1 >= static_cast<int>(AllControls.size()) ? 0 : SelectedIndex + 1;
  PlayerPrefs::SetInt(kControlsIndexKey, SelectedIndex);
  SelectControl(SelectedIndex);
}
