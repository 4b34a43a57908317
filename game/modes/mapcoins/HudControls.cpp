/*
 * Connects HUD input and trigger zones to the car and the camera. The camera controls look up
 * their controller and pass clicks or drags on to it, doing nothing while there is none. The
 * driving buttons keep their own pressed state and move their face by an offset, while their
 * picture is chosen once in Awake from the current car's name.
 */
#include "game/modes/mapcoins/HudControls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/modes/missions_checkpoints/PlayerCar.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/VehicleCameraController.h"

void RespawnBotTrigger::OnTriggerEnter(engine::Collider* other) {
  // The detection sphere is recognised by its object name alone, so renaming that object would let
  // it respawn its car.
  if (!other || other->gameObject()->name() == "Detector") return;
  if (CarPhysicsController* car = freemode::CarOf(other)) freemode::PutOnContainerSpawnPoint(car->transform());
}

void ChangeCameraButton::Start() { _cameraController = engine::FindObjectOfType<VehicleCameraController>(); }

void ChangeCameraButton::ChangeCameraMode() {
  // Looked up again because the camera may not have existed yet when Start ran.
  if (!_cameraController) _cameraController = engine::FindObjectOfType<VehicleCameraController>();
  if (VehicleCameraController* cam = _cameraController.get()) cam->ChangeCameraModeFPS_TPS();
}

void CameraButton::Awake() {
  _cameraController = engine::FindObjectOfType<VehicleCameraController>();
  _button = GetComponent<engine::Button>();
  if (_button) listener_ = _button->onClick.AddListener(this, [this] { Toggle(); });
}

void CameraButton::OnDestroy() {
  // A listener_ of -1 means none was added; otherwise the id removes exactly this button's own
  // handler.
  if (_button && listener_ >= 0) _button->onClick.RemoveListener(listener_);
}

void CameraButton::Toggle() {
  if (!_cameraController) _cameraController = engine::FindObjectOfType<VehicleCameraController>();
  if (VehicleCameraController* cam = _cameraController.get()) cam->ChangeCameraModeFPS_TPS();
}

void CameraDragNGUI::Start() { vcc = VehicleCameraController::Instance(); }
void CameraDragNGUI::OnDragStart() {
  if (vcc) vcc->BeginDrag(nullptr);
}
void CameraDragNGUI::OnDrag(engine::Vector2 delta) {
  if (vcc) vcc->OnDrag(delta);
}
void CameraDragNGUI::OnDragEnd() {
  if (vcc) vcc->EndDrag(nullptr);
}

void ControlButtonClicked::Awake() {
  _rectTransform = GetComponent<engine::RectTransform>();
  // Mirrors the shift sideways only: (6, -4) becomes (-6, -4).
  if (isInverse) offset.x = -offset.x;
}

void ControlButtonClicked::OnPointerDown(engine::PointerEventData&) { SetStatus(true); }
void ControlButtonClicked::OnPointerUp(engine::PointerEventData&) { SetStatus(false); }

void ControlButtonClicked::SetStatus(bool pressed) {
  // Repeated events of the same kind are dropped. The face moves relative to its current position,
  // so a second press without a release would shift it twice and leave it displaced.
  if (pressed == _currentStatus) return;
  _currentStatus = pressed;
  engine::RectTransform* face = graphic ? graphic->GetComponent<engine::RectTransform>() : _rectTransform.get();
  if (face) face->SetAnchoredPosition(face->anchoredPosition() + (pressed ? offset : -offset));
  if (graphic) graphic->color = pressed ? pressedColor : unpressedColor;
}

void ControlButtonView::Awake() {
  const std::string car = GameData::IsTestDrive() ? GameData::TestDriveCar() : GameData::PlayerCar();
  if (!controlImage) return;
  for (const auto& entry : spriteWithIds) {
    if (std::find(entry.Ids.begin(), entry.Ids.end(), car) != entry.Ids.end()) {
      controlImage->sprite = entry.Sprite;
      return;
    }
  }
  // A car listed nowhere gets the second entry's picture; with fewer than two entries the image
  // keeps the sprite it had.
  if (spriteWithIds.size() > 1) controlImage->sprite = spriteWithIds[1].Sprite;
}
