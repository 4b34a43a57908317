#pragma once
// The buttons of a locked car on show: buy it with money (from its required level on), open it by
// visiting the store page, try it once in a test drive paid by a video, unlock it by a count of videos
// after its test drive; and the buttons that end a test drive or return the showroom to the player's car.
// A car already open is never charged again.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/appflow/popups/AbstractInternetButtonCheck.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/foundation/utils/eventsenders/BoolEventSender.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"

class GarageCarSelectPanel;

namespace crashgarage {
// The store's app-details page of this app (the host is the store links' setting), the id the app's own.
std::string StoreAppDetailsUrl();
// Another app's page; the id must be a plain store id (letters, digits, dots, underscores), else empty.
std::string StoreAppDetailsUrl(const std::string& appId);
// Opens the page of an app (this one by default); an id that is not plain opens nothing and is logged.
void OpenStorePage(const std::string& appId);
void OpenStorePage();
// The crash arena a test drive opens.
inline constexpr const char* kTestDriveScene = "CRASHARENA1";
}  // namespace crashgarage

class BuyCarWithMoneyButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::shared_ptr<WindowConfig> congratulationWindowConfig, shopPannelConfig;
  engine::Ref<GarageCarSelectPanel> garageCarSelectPanel;
  std::string_view TypeName() const override { return "BuyCarWithMoneyButton"; }

 protected:
  void OnButtonClicked() override;
};

class BuyCarWithReviewButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::shared_ptr<WindowConfig> successWindowConfig;
  engine::Ref<GarageCarSelectPanel> garageCarSelectPanel;
  std::string_view TypeName() const override { return "BuyCarWithReviewButton"; }

 protected:
  void OnButtonClicked() override;
};

class StartTestDriveButton : public AbstractInternetButtonCheck {
 public:
  std::string_view TypeName() const override { return "StartTestDriveButton"; }

 protected:
  void OnButtonClickAction() override;

 private:
  void Reward();
};

class ExpireTestdriveButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::string_view TypeName() const override { return "ExpireTestdriveButton"; }

 protected:
  void OnButtonClicked() override;
};

class StartVideoToUnlockCarButton : public AbstractInternetButtonCheck {
 public:
  engine::Ref<GarageCarSelectPanel> garageCarSelectPanel;
  std::shared_ptr<WindowConfig> congratulationWindow;
  std::string_view TypeName() const override { return "StartVideoToUnlockCarButton"; }

 protected:
  void OnButtonClickAction() override;
};

class ResetModelButton : public Common::Utils::UI::AbstractButtonView {
 public:
  engine::Ref<GarageCarSelectPanel> garageCarSelectPanel;
  std::shared_ptr<Common::Utils::EventSenders::BoolEventSender> comingSoonPanelOpened;
  std::string_view TypeName() const override { return "ResetModelButton"; }

 protected:
  void OnButtonClicked() override;
};
