// The daily reminder, daily-reward notice and come-back reminder: ids, texts, delays and replacement,
// and what the controller does with the service's reports.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/media/Device.h"
#include "engine/services/DailyRewardCalendar.h"
#include "engine/services/LocalClock.h"
#include "engine/services/LocalNotifications.h"
#include "game/services/NotificationController.h"
#include "game/services/NotificationSender.h"
#include "game/services/RewardCalendarWait.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LocalNotifications;
using engine::PendingNotification;

constexpr int64_t kStart = 1'800'000'000;

class NotificationsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LocalNotifications::ResetForTests();
    engine::LocalClock::Set([this] { return now; });
    NotificationSender::developmentBuild() = false;
    NotificationSender::rewardWait() = [this] { return calendarMinutes; };
  }
  // The garage's notifications object: controller and sender, as a scene start builds it.
  NotificationController* Scene() {
    auto* go = engine::GameObject::Create("Notifications");
    auto* c = go->AddComponent<NotificationController>();
    go->AddComponent<NotificationSender>()->notificationController = c;
    Frames(2);
    return c;
  }
  static std::vector<PendingNotification> WithId(int id) {
    std::vector<PendingNotification> out;
    for (const auto& p : LocalNotifications::Pending()) {
      if (p.notification.id == id) out.push_back(p);
    }
    return out;
  }
  // Minutes from now to the only pending notification of `id`.
  double MinutesAhead(int id) {
    auto found = WithId(id);
    EXPECT_EQ(found.size(), 1u) << "id " << id;
    return found.empty() ? -1 : static_cast<double>(found[0].notification.deliveryTime - now) / 60.0;
  }
  void TearDown() override {
    engine::LocalClock::ResetForTests();
    EngineTest::TearDown();
  }
  int64_t now = kStart;
  std::optional<double> calendarMinutes = 300;
};

TEST_F(NotificationsTest, TheControllerSetsUpOneChannelOnce) {
  engine::AppInfo::SetIdentifier("com.test.crash");
  NotificationController* c = Scene();
  EXPECT_EQ(NotificationController::Instance.get(), c);
  ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
  const auto& channel = LocalNotifications::Channels()[0];
  EXPECT_EQ(channel.id, "com.test.crash_notification_channel");
  EXPECT_EQ(channel.name, "com.test.crash Game Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  c->gameObject()->SetActive(false);
  c->gameObject()->SetActive(true);
  EXPECT_EQ(LocalNotifications::InitializeCount(), 1);
}

TEST_F(NotificationsTest, TheSceneStartPlansTheRewardNoticeAndTheComeBackReminder) {
  struct Case {
    engine::SystemLanguage language;
    std::optional<double> calendar;
    double rewardMinutes;
    const char* rewardText;
    const char* comeBackText;
  };
  const Case cases[] = {
      {engine::SystemLanguage::English, 300, 300, "Time to collect your reward", "Hot races are waiting for the hero!"},
      {engine::SystemLanguage::Russian, 45.5, 45.5, "Время забрать твою награду", "Жаркие заезды ждут героя!"},
      {engine::SystemLanguage::Ukrainian, 0, 1440, "Time to collect your reward", "Hot races are waiting for the hero!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    LocalNotifications::ResetForTests();
    engine::LocalClock::Set([this] { return now; });
    engine::AppInfo::SetSystemLanguage(c.language);
    calendarMinutes = c.calendar;
    Scene();
    EXPECT_NEAR(MinutesAhead(100003), c.rewardMinutes, 1.0 / 60);
    EXPECT_NEAR(MinutesAhead(100002), 2880, 1.0 / 60);
    auto reward = WithId(100003), comeBack = WithId(100002);
    ASSERT_EQ(reward.size(), 1u);
    ASSERT_EQ(comeBack.size(), 1u);
    EXPECT_EQ(reward[0].notification.body, c.rewardText);
    EXPECT_EQ(comeBack[0].notification.body, c.comeBackText);
    for (const auto& p : {reward[0], comeBack[0]}) {
      EXPECT_EQ(p.notification.title, engine::Application::productName());
      EXPECT_EQ(p.notification.smallIcon, "icon_small");
      EXPECT_EQ(p.notification.largeIcon, "icon_large");
      EXPECT_EQ(p.notification.data, "null");
      EXPECT_TRUE(p.reschedule);
    }
  }
}

TEST_F(NotificationsTest, ASecondStartMovesBothNoticesInsteadOfAddingThem) {
  Scene();
  now += 36 * 3600;
  calendarMinutes = 120;
  Scene();
  EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
  EXPECT_NEAR(MinutesAhead(100002), 2880, 1.0 / 60) << "two days after the second start";
  EXPECT_NEAR(MinutesAhead(100003), 120, 1.0 / 60);
}

TEST_F(NotificationsTest, TheRewardNoticeComesWhenTheCalendarsNextDayOpens) {
  NotificationSender::rewardWait() = RewardCalendarMinutesUntilNext;
  engine::DailyRewardCalendar::ResetForTests();
  ASSERT_TRUE(engine::DailyRewardCalendar::CollectDay());
  Scene();
  EXPECT_NEAR(MinutesAhead(100003), (engine::LocalClock::NextLocalMidnight(now) - now) / 60.0, 1.0 / 60);
}

TEST_F(NotificationsTest, DevelopmentBuildsPlanMinutesAhead) {
  NotificationSender::developmentBuild() = true;
  Scene();
  EXPECT_NEAR(MinutesAhead(100003), 2, 1.0 / 60);
  EXPECT_NEAR(MinutesAhead(100002), 3, 1.0 / 60);
}

TEST_F(NotificationsTest, ACalendarThatCannotTellCostsOnlyTheRewardNotice) {
  calendarMinutes.reset();
  Scene();
  EXPECT_TRUE(WithId(100003).empty());
  EXPECT_NEAR(MinutesAhead(100002), 2880, 1.0 / 60);
  EXPECT_TRUE(log.Contains("[NotificationSender]"));
}

TEST_F(NotificationsTest, TheSenderWaitsForALateController) {
  auto* go = engine::GameObject::Create("Notifications");
  go->SetActive(false);
  auto* c = go->AddComponent<NotificationController>();
  c->SetEnabled(false);  // not initialised yet
  go->AddComponent<NotificationSender>()->notificationController = c;
  go->SetActive(true);
  Frames(5);
  EXPECT_TRUE(LocalNotifications::Pending().empty());
  c->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
}

TEST_F(NotificationsTest, ReceivedNotificationsAreDismissedAtOnce) {
  NotificationController* c = Scene();
  c->debug = true;
  ASSERT_TRUE(LocalNotifications::Deliver(100003));
  EXPECT_TRUE(LocalNotifications::Shown().empty());
  EXPECT_TRUE(log.Contains("Notification Delivered!"));
  EXPECT_TRUE(log.Contains("Notification Recieve!"));
  EXPECT_TRUE(log.Contains("Id: 100003"));
  ASSERT_TRUE(LocalNotifications::Expire(100002));
  EXPECT_TRUE(log.Contains("Notification Expired! Id: 100002"));
  EXPECT_TRUE(LocalNotifications::Pending().empty());
}

TEST_F(NotificationsTest, ANotificationTheServiceCannotMakeIsSkipped) {
  NotificationController* c = Scene();
  c->debug = true;
  LocalNotifications::FailCreates(1);
  c->MakeNotification("t", "x", 10, true, 100003, "s", "l", "null");
  EXPECT_TRUE(log.Contains("Notification is NULL!"));
  EXPECT_NEAR(MinutesAhead(100003), 300, 1.0 / 60) << "the one planned before stays";
  c->MakeNotification("t", "x", 10, false, 100003, "s", "l", "null");
  EXPECT_EQ(WithId(100003).size(), 2u) << "without replacement both stay";
}

}  // namespace
