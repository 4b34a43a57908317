#pragma once
// Plans the daily-reward notice and the come-back reminder each time its scene starts, once the
// notification controller on the same object is ready; each start moves both.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/NotificationController.h"

class NotificationSender : public engine::Component {
 public:
  static constexpr const char* DAYLY_REWARD_STRING_RU = "Время забрать твою награду";
  static constexpr const char* DAYLY_REWARD_STRING_EN = "Time to collect your reward";
  static constexpr const char* ITS_BEEN_SO_LONG_RU = "Жаркие заезды ждут героя!";
  static constexpr const char* ITS_BEEN_SO_LONG_EN = "Hot races are waiting for the hero!";
  static constexpr int kRewardId = 100003;
  static constexpr int kComeBackId = 100002;

  // Minutes until the daily-reward calendar's next reward; none when the calendar cannot tell.
  using RewardWait = std::function<std::optional<double>()>;
  static RewardWait& rewardWait();  // the calendar's own unless replaced
  // Development builds plan both notices minutes ahead, so they can be seen arriving.
  static bool& developmentBuild();  // the build's setting unless replaced

  engine::Ref<NotificationController> notificationController;

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "NotificationSender"; }

 private:
  engine::Routine WaitForController();
  void Plan();
};
