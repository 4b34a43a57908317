#pragma once
// The wheel tab: rims tried on the shown car, camber and suspension height set live by two sliders,
// and the set bought together with profile money. Rims bought once for a car stay free for it; moves
// not bought fall back to the saved set when the tab opens again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/vehicle/carstats/CarStats.h"

class WheelItem : public engine::Component {
 public:
  static constexpr std::string_view IS_BOUGHT_ON_CAR_PATTERN = "RIMS_{0}_CAR_{1}";

  int Id = 0;
  float ItemPrice = 0.f;
  std::shared_ptr<const engine::Sprite> ChosenBack, UnchosenBack;
  engine::Ref<engine::Image> ItemBack;
  engine::Ref<engine::GameObject> InstalledItemBack, ClosedItemBack;

  // The entry's button.
  void SelectItem();
  void DeselectItem() { SetBackImage(UnchosenBack); }
  void ResetItem();
  void ShowInstalledBack();
  void HideInstalledBack();
  void SetBackImage(const std::shared_ptr<const engine::Sprite>& sprite);
  bool IsBoughtOnSelectedCar() const;
  void BuyRimsOnSelectedCar() const;
  std::string_view TypeName() const override { return "WheelItem"; }
};

class WheelsUpgrades : public engine::Component {
 public:
  static inline engine::Ref<WheelsUpgrades> Instance;

  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<WheelItem>> WheelItems;
  engine::Ref<engine::GameObject> priceGameObject;
  engine::Ref<engine::Button> InstallButton;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::Slider> CamberSlider, SuspSlider;
  engine::Event<> onSuccessBuy;
  std::shared_ptr<WindowConfig> shopPanelConfig;
  float wheelPrice = 0.f;

  WheelItem* currItem() const { return currItem_.get(); }

  void PreviewWheel(WheelItem* item);
  void ShowPrice();
  void HidePrice();
  void ShowAvailableWheels();
  void SetLastBoughtUpgrades();
  void SetSuspensionDistancesBySlider(engine::Slider* slider);
  void SetCamberBySlider(engine::Slider* slider);
  void InstallUpgrade();

  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "WheelsUpgrades"; }

 private:
  WheelItem* ItemWithId(int id) const;
  // Every entry back to its plain look, the car's fitted rims previewed as installed; false without one.
  bool ResetToCurrentRims(CarStats& car);
  engine::Ref<WheelItem> currItem_;
};

// The label beside a slider: its value followed by `add`.
class SliderTextShow : public engine::Component {
 public:
  engine::Ref<engine::Text> txt;
  std::string add;

  void ShowValue(float value);
  void ShowValueMultipliedBy100(float value);
  // 1, 2, 3: front-, rear- or all-wheel drive on the customisation garage's car.
  void ShowValueWheelDrive(float value);

  void Awake() override;
  std::string_view TypeName() const override { return "SliderTextShow"; }
};
