#pragma once
// The daily-reward calendar's popup and its day buttons, driven by the calendar package: a strip of
// days, the ones collected checked, the next one collectable once the package's wait is over. A money
// day can be doubled once by a rewarded video; a car day opens a car.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/DailyRewardCalendar.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"

class DailyRewardItem : public engine::Component {
 public:
  int DayNum = 1;
  engine::Ref<engine::Text> DayNumText;
  bool CanBeCollectedX2 = true;  // a money day; false: a car day
  float MoneyRewardValue = 0;
  engine::Ref<engine::Text> MoneyRewardValueText;
  std::string CarRewardValue;
  engine::Ref<engine::GameObject> CollectedCheckmark, CollectedFrame;
  engine::Ref<engine::Image> BackgroundImage;
  std::shared_ptr<const engine::Sprite> BackgroundCollectedSprite;
  engine::Ref<engine::GameObject> CollectButton, CollectX2Button;

  void Initialize(int currentDay, bool timeExpired);
  void Refresh(int currentDay, bool timeExpired);
  void CollectReward();
  void CollectX2();
  std::string_view TypeName() const override { return "DailyRewardItem"; }

 private:
  void ShowCollected();
  bool doublePending_ = false;  // set by this popup's collection of a money day, cleared by its doubling
};

class DailyRewardPopup : public engine::Component, public engine::DailyRewardPopupView {
 public:
  static constexpr float refreshTime = 0.3f;
  float currentTime = 0;
  int currentDay = 0;
  bool initialized = false;
  std::vector<engine::Ref<DailyRewardItem>> allDays;
  engine::Ref<engine::ScrollRect> rewardsScroll;

  void Initialize(int currentDay, bool timeExpired) override;
  void Refresh(int currentDay, bool timeExpired) override;
  void ClosePopup();
  void Update() override;
  void LateUpdate() override;  // only whole days inside the strip's view show
  std::string_view TypeName() const override { return "DailyRewardPopup"; }

 private:
  void RefreshCheck();
};

// Opens the calendar on demand (also after the last day, when it no longer opens by itself).
class DailyRewardShowButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::string_view TypeName() const override { return "DailyRewardShowButton"; }

 protected:
  void OnButtonClicked() override { engine::DailyRewardCalendar::Show(); }
};
