#pragma once
// The arena menu's manager: time scale back to 1, the daily reminder, the screen kept awake, and the
// rate buttons.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MainManager : public engine::Component {
 public:
  static inline engine::Ref<MainManager> Instance;
  static constexpr int kDailyReminderId = 100000;
  void RateAnyHow();
  void TryRatePublic();
  void Rated();
  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "MainManager"; }
};
