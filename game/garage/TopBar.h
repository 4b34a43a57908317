#pragma once
// The top bar over the garage and the levels: profile money, the player's level and experience. Levels
// show and hide it through the static calls; every screen that changes money refreshes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class TopBar : public engine::Component {
 public:
  static inline engine::Ref<TopBar> Instance;
  engine::Ref<engine::Text> LevelNumText, currentExpText, needExpText;
  engine::Ref<engine::RectTransform> currencyParent;  // holds the money label; its layout follows the number
  engine::Ref<engine::Text> MoneyValue;
  engine::Ref<engine::Slider> expBar;  // the garage's bar of the same experience, when it has one

  static void ShowTopBar();
  static void HideTopBar();
  // Every screen that changes profile money calls this: money has no change event.
  static void UpdateTopBar();
  void Refresh();

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;
  std::string_view TypeName() const override { return "TopBar"; }

 private:
  void UpdateMoney();
  void UpdateLevel();
};
