#pragma once
// The older customisation screen's buying pieces: a confirmation dialog with a price, the legacy
// level-gated upgrade button that opens it, and the video-loading popup.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"

class CarStats;

class ConfirmationPanel : public engine::Component {
 public:
  static inline engine::Ref<ConfirmationPanel> Instance;

  engine::Ref<engine::Text> PriceText;
  std::function<void()> onConfirmAction, onCancelAction;
  engine::Ref<engine::GameObject> Panel;

  void OpenConfirmPanel(float price, std::function<void()> confirm, std::function<void()> cancel);
  void ConfirmPurchase();
  void CancelConfirmation();
  void SetInteractable(bool on);
  bool open() const { return Panel && Panel->activeSelf(); }

  void Awake() override { Instance = this; }
  void Start() override;
  std::string_view TypeName() const override { return "ConfirmationPanel"; }

 private:
  // Blocks other input while the dialog is open.
  engine::Ref<engine::Image> _image;
};

class UpgradeItem : public engine::Component {
 public:
  float Cost = 0.f;
  int itemLevel = 0;
  // The upgrade this item buys ("engine", "nitro", "steer", "durability").
  std::string upgradeName;
  engine::Ref<engine::GameObject> BlockPanel;
  engine::Ref<engine::Text> RequirementText;
  engine::Ref<engine::GameObject> InstalledPanel;
  engine::Ref<engine::Text> ItemInstalledText;
  engine::Ref<engine::GameObject> AvailablePanel;
  engine::Ref<engine::Text> ItemNameText, ItemCostText;
  std::shared_ptr<WindowConfig> shopPannel;

  // Shows the installed, available or locked state; keeps `car` as the car a purchase goes to.
  void UpdateItem(CarStats* car);
  void BuyUpgrade();

  void Awake() override;
  std::string_view TypeName() const override { return "UpgradeItem"; }

 private:
  void Install();
  engine::Ref<engine::Button> _button;
  engine::Ref<CarStats> car_;
};

class VideoIsLoadingPopup : public engine::Component {
 public:
  static inline engine::Ref<engine::GameObject> Instance;
  static inline engine::Ref<VideoIsLoadingPopup> Component;
  engine::Ref<engine::GameObject> Popup;

  // Nothing to show while a video loads: the guarded video buttons already say when none is ready.
  void Show() {}
  void Hide() {}

  void Awake() override {
    Instance = gameObject();
    Component = this;
  }
  std::string_view TypeName() const override { return "VideoIsLoadingPopup"; }
};
