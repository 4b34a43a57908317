/*
 * Waits, frame by frame if needed, until the notification controller is initialised, then
 * schedules two notices under fixed ids. Both ask for rescheduling, so a new plan replaces what is
 * still pending from the last one. The reward notice takes its delay from a replaceable function,
 * the reminder from a constant.
 */
#include "game/services/NotificationSender.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Device.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/services/RewardCalendarWait.h"

namespace {

// Delays are in minutes, the unit MakeNotification takes; 1440 is 24 hours.
constexpr float kDay = 1440.f;
constexpr float kTwoDays = 2880.f;
constexpr float kDevComeBack = 3.f;
constexpr float kDevReward = 2.f;

bool Russian() { return engine::AppInfo::systemLanguage() == engine::SystemLanguage::Russian; }
bool DevelopmentBuild() { return NotificationSender::developmentBuild(); }

}  // namespace

NotificationSender::RewardWait& NotificationSender::rewardWait() {
  // The static is set up on the first call and returned by reference, so assigning to the result
  // changes what later plans use.
  static RewardWait wait = RewardCalendarMinutesUntilNext;
  return wait;
}

bool& NotificationSender::developmentBuild() {
  static bool dev = BuildSettings::DevTools();
  return dev;
}

void NotificationSender::Awake() {
  if (!notificationController) notificationController = GetComponent<NotificationController>();
}

void NotificationSender::Start() {
  if (notificationController && notificationController->IsInitialized()) {
    Plan();
  } else {
    StartCoroutine(WaitForController());
  }
}

engine::Routine NotificationSender::WaitForController() {
  for (;;) {
    if (notificationController && notificationController->IsInitialized()) break;
    co_await engine::NextFrame{};
  }
  Plan();
}

void NotificationSender::Plan() {
  NotificationController* c = notificationController.get();
  if (!c) return;
  const std::string title = engine::Application::productName();
  // A calendar that cannot tell its wait costs only the reward notice; the come-back reminder still moves.
  std::optional<double> wait = rewardWait() ? rewardWait()() : std::nullopt;
  if (wait) {
    float delay = static_cast<float>(*wait);
    if (DevelopmentBuild() && engine::Application::isAndroid()) {
      delay = kDevReward;
    } else if (delay <= 0.f) {
      // A wait of zero or less becomes a full day, while 90 stays 90.
      delay = kDay;
    }
    c->MakeNotification(title, Russian() ? DAYLY_REWARD_STRING_RU : DAYLY_REWARD_STRING_EN, delay, true, kRewardId,
                        "icon_small", "icon_large", "null");
  } else {
    engine::Debug::LogWarning("[NotificationSender] the daily-reward calendar gave no waiting time; reward notice not planned");
  }
  // The short reminder delay applies to development builds on every platform, unlike the reward's,
  // which also requires Android.
  c->MakeNotification(title, Russian() ? ITS_BEEN_SO_LONG_RU : ITS_BEEN_SO_LONG_EN,
                      DevelopmentBuild() ? kDevComeBack : kTwoDays, true, kComeBackId, "icon_small", "icon_large",
                      "null");
}
