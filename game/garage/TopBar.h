#pragma once
// The garage's top bar over a level: profile money, level and the experience bar. Levels show and
// hide it through the static calls; it refreshes its figures whenever it is shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class TopBar : public engine::Component {
 public:
  static inline engine::Ref<TopBar> Instance;
  engine::Ref<engine::Text> moneyText, levelText;
  engine::Ref<engine::Slider> expBar;

  static void ShowTopBar();
  static void HideTopBar();
  // Every screen that changes profile money calls this: money has no change event.
  static void UpdateTopBar();
  void Refresh();

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;
  std::string_view TypeName() const override { return "TopBar"; }
};
