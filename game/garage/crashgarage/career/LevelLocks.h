#pragma once
// Menu items locked by player level, which open by themselves at that level or early for profile money
// or a count of rewarded videos (the lock on the item, and the unlock popup); the free-money button
// that pays for one video; and the numbered level buttons of a level list.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

// The lock overlay of a menu item.
class LockedItem : public engine::Component {
 public:
  std::string ItemName;
  int LevelRequired = 1;
  int AdsToUnlock = 1;
  float MoneyCost = 0.f;
  engine::Ref<engine::Text> LevelRequiredText;
  std::shared_ptr<WindowConfig> lockedItemPopupConfig;

  int AdsWatched() const;
  void SetAdsWatched(int count);
  bool IsUnlocked() const;

  // Bound to the lock's button: the unlock popup for this item.
  void UnlockNowButton();
  // Stores the early unlock and lifts the lock.
  void UnlockItem();

  void Start() override;
  std::string_view TypeName() const override { return "LockedItem"; }
};

// The unlock popup, on its own window.
class LockedItemPopup : public Common::Utils::ComponentSingleton<LockedItemPopup> {
 public:
  engine::Ref<engine::Text> PopupTitle, AdsProgressText, MoneyPriceText;
  std::shared_ptr<WindowConfig> lockedItemPopupConfig, shopPanelConfig;
  engine::Ref<LockedItem> lockedItem;
  engine::Ref<engine::Button> videoButton;  // switched off while its video plays

  LockedItemPopup() { needUnparentSelf = false; }
  void Show(LockedItem* item);
  // Bound to the popup's buttons.
  void UnlockWithMoney();
  void WatchVideoToUnlock();
  void CloseWindow();

  std::string_view TypeName() const override { return "LockedItemPopup"; }

 protected:
  void Init() override {}

 private:
  void ShowProgress();
};

// Pays GameConstants::FreeMoneyButtonReward for one rewarded video.
class FreeMoneyButton : public engine::Component {
 public:
  bool canLaunch = true;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Button> button;  // switched off while its video plays

  // Bound to the button.
  void WatchAdAndGetFreeMoney();

  void Start() override;
  std::string_view TypeName() const override { return "FreeMoneyButton"; }
};

// One numbered button of a level list; the level's scene name is also the shown number.
class TestRangeItem : public engine::Component {
 public:
  bool ComingSoon = false, Closed = false;
  engine::Ref<engine::Image> image;  // the button's own, found when created
  engine::Ref<engine::Image> LevelNumBackImage;
  engine::Ref<engine::Text> LevelNumText;
  std::shared_ptr<const engine::Sprite> ComingSoonSprite, ClosedSprite, PassedBackSprite, NotPassedBackSprite,
      PassedNumberSprite, NotPassedNumberSprite;
  std::string LevelSceneName;
  engine::Ref<engine::GameObject> Content, LastLoadedLevelFrame;
  engine::Ref<engine::Animator> logoAnimator;

  // Bound to the button.
  void LoadLevel();
  static void ResetSelectedLevelFrame();
  void TurnOffSelectedLevelFrame();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "TestRangeItem"; }

 private:
  engine::Routine LoadAfterSelect();
  bool loading_ = false;
};

// Marks the panel of gifts and free money.
class GiftsPanel : public engine::Component {
 public:
  std::string_view TypeName() const override { return "GiftsPanel"; }
};
