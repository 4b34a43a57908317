#pragma once
// Small controls of the free-mode HUD: the zone that puts a fallen car back on a spawn point, the
// camera switch and drag forwarders, and the pressed look and per-car picture of the driving buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIButton.h"

class VehicleCameraController;

// A car falling into it (not a computer driver's detection sphere) goes back to a player spawn point.
class RespawnBotTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "RespawnBotTrigger"; }
};

class ChangeCameraButton : public engine::Component {
 public:
  engine::Ref<VehicleCameraController> _cameraController;
  void Start() override;
  void ChangeCameraMode();
  std::string_view TypeName() const override { return "ChangeCameraButton"; }
};

// The online HUD's camera button: wires its own click to the first/third-person switch.
class CameraButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<VehicleCameraController> _cameraController;
  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CameraButton"; }

 private:
  int listener_ = -1;
  void Toggle();
};

// Forwards the touch widgets' drags on its object to the chase camera.
class CameraDragNGUI : public engine::Component, public engine::WidgetTouchHandler {
 public:
  engine::Ref<VehicleCameraController> vcc;
  void Start() override;
  void OnDragStart() override;
  void OnDrag(engine::Vector2 delta) override;
  void OnDragEnd() override;
  std::string_view TypeName() const override { return "CameraDragNGUI"; }
};

// A driving button's face moves by `offset` and darkens while pressed.
class ControlButtonClicked : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Graphic> graphic;
  engine::Color unpressedColor{1, 1, 1, 1};
  engine::Color pressedColor{0, 0, 0, 1};
  engine::Vector2 offset;
  bool isInverse = false;

  bool pressed() const { return _currentStatus; }
  void Awake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  std::string_view TypeName() const override { return "ControlButtonClicked"; }

 private:
  bool _currentStatus = false;
  engine::Ref<engine::RectTransform> _rectTransform;
  void SetStatus(bool pressed);
};

// The driving button's picture for the car being driven.
class ControlButtonView : public engine::Component {
 public:
  struct SpriteWithIds {
    std::vector<std::string> Ids;
    std::shared_ptr<const engine::Sprite> Sprite;
  };
  engine::Ref<engine::Image> controlImage;
  std::vector<SpriteWithIds> spriteWithIds;

  void Awake() override;
  std::string_view TypeName() const override { return "ControlButtonView"; }
};
