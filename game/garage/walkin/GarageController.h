#pragma once
// The walk-in garages: the player walks up to real showroom cars, sees the stats of the one in front of
// them and gets in, which takes them to the next scene of the build; and the customisation garage, where
// one car stands to be tuned. The on-foot player and the car spots that pick `currCar` are in
// WalkInPlayer.h.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class CarPhysicsController;

class GarageController : public engine::Component {
 public:
  static inline constexpr const char* kSelectHint = "SELECT CAR FOR TEST";
  static inline constexpr const char* kPrepareHint = "PREPARE CAR FOR TEST";

  engine::Ref<engine::GameObject> TPSCanvas;
  engine::Ref<engine::GameObject> realisticCarCanvas;
  engine::Ref<engine::Text> MissionText;
  engine::Ref<engine::Text> CarMarkText;
  engine::Ref<engine::Button> GetInButton, GetOutButton;
  engine::Ref<engine::GameObject> CarContainer;
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<CarPhysicsController> currCar;
  engine::Ref<engine::GameObject> TPSControls, Controls, CarStatsWindow, Dashboard, PauseBtn;
  engine::Ref<engine::Image> Acceleration, Control, TopSpeed;
  engine::Ref<engine::Animator> MissionAnim;

  static GarageController* Instance() { return instance_.get(); }

  void ShowGUI(engine::Transform* car);
  void HideGUI();
  void StartEngineEpta();
  void PlayerGetIn();
  void PlayerGetOut();
  void CloseUI();
  void ShowRewardedAd();

  void Awake() override;
  std::string_view TypeName() const override { return "GarageController"; }

 private:
  static inline engine::Ref<GarageController> instance_;
};

class GarageControllerCustom : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<engine::GameObject> currCar;
  std::string Car2Load;

  static GarageControllerCustom* Instance() { return instance_.get(); }
  // The shown car's controller, or none.
  static CarPhysicsController* CurrentController();

  void StartCarEngine();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "GarageControllerCustom"; }

 private:
  static inline engine::Ref<GarageControllerCustom> instance_;
};

// Mirrors a 0..1 setting on a 0..100 slider.
class GetSliderValue : public engine::Component {
 public:
  engine::Ref<engine::Slider> targetSlider;
  engine::Ref<engine::Slider> slider;

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "GetSliderValue"; }
};
