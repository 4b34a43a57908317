// The daily-reward popup over the calendar package: which days show collected or collectable, a money
// day paid once and doubled once by its video, a car day opening its car, the wait noticed while open.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Resources.h"
#include "engine/services/DailyRewardCalendar.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalClock.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/DailyReward.h"
#include "tests/game/garage/CrashGarageFixture.h"
#include "tests/support/AdvertRig.h"

namespace {

using engine::GameObject;

// A null `car` marks a money day; a car day carries 0 money, so collecting it must leave the
// balance alone.
struct DayData {
  float money;
  const char* car;
};
constexpr DayData kDays[] = {{500, nullptr}, {0, "Golf"}, {700, nullptr}};

// Adds a fixed clock, a fresh calendar and a three-day popup to the garage. The popup does not
// exist until a test calls DailyRewardCalendar::Show(), so Popup() and Day() are usable only after
// that call, and stored progress must be written before it.
class DailyReward : public garage_test::CrashGarage {
 protected:
  void SetUp() override {
    CrashGarage::SetUp();
    engine::LocalClock::ResetForTests();
    // Noon local time makes the day change easy to reach: advancing 12 hours lands on midnight.
    // tm_year counts from 1900 and tm_mon from 0, and tm_isdst of -1 leaves daylight saving for
    // mktime to work out.
    engine::LocalClock::Set([] {
      std::tm t{};
      t.tm_year = 126, t.tm_mon = 2, t.tm_mday = 10, t.tm_hour = 12, t.tm_isdst = -1;
      return static_cast<int64_t>(std::mktime(&t));
    });
    engine::DailyRewardCalendar::ResetForTests();
    // Registers a builder rather than an object: the calendar package gets its popup from here, so
    // each item has to be fully linked inside the lambda.
    engine::Resources::RegisterPrefab("DailyReward/Popup", [](GameObject& root) {
      auto* popup = root.AddComponent<DailyRewardPopup>();
      for (int i = 0; i < 3; ++i) {
        GameObject* g = GameObject::Create("Day" + std::to_string(i + 1), root.transform());
        auto* d = g->AddComponent<DailyRewardItem>();
        d->DayNum = i + 1;
        // Only money days can be doubled: days 1 and 3 get true, the Golf day gets false.
        d->CanBeCollectedX2 = kDays[i].car == nullptr;
        d->MoneyRewardValue = kDays[i].money;
        // Money days have a null car name, which must not be assigned, so their CarRewardValue
        // keeps its default.
        if (kDays[i].car) d->CarRewardValue = kDays[i].car;
        d->DayNumText = GameObject::Create("DayNum", g->transform())->AddComponent<engine::Text>();
        d->MoneyRewardValueText = GameObject::Create("Money", g->transform())->AddComponent<engine::Text>();
        d->CollectedCheckmark = GameObject::Create("Checkmark", g->transform());
        d->CollectedFrame = GameObject::Create("Frame", g->transform());
        d->BackgroundImage = g->AddComponent<engine::Image>();
        d->BackgroundCollectedSprite = engine::Sprite::Create("Collected");
        d->CollectButton = GameObject::Create("Collect", g->transform());
        GameObject* x2 = GameObject::Create("CollectX2", g->transform());
        x2->AddComponent<engine::Image>();
        x2->AddComponent<engine::Button>();
        d->CollectX2Button = x2;
        // Order matters, as Day(n) reads slot n - 1: DayNum 1 sits in slot 0.
        popup->allDays.emplace_back(d);
      }
    });
    GameObject* bar = GameObject::Create("TopBar");
    auto* top = bar->AddComponent<TopBar>();
    top->MoneyValue = Label("Money");
    // The top bar shows money only when it has a currency parent, so without this the "1500" check
    // on its label would fail.
    top->currencyParent = engine::CreateUiObject("Currency")->GetComponent<engine::RectTransform>();
    // A known balance for the sums below: 1000 + 500 is 1500 once collected and 2000 once doubled.
    GameData::SetMoney(1000.f);
  }
  // The clock and calendar are static, so they are reset before the base fixture takes the scene
  // down.
  void TearDown() override {
    engine::LocalClock::ResetForTests();
    engine::DailyRewardCalendar::ResetForTests();
    CrashGarage::TearDown();
  }
  static DailyRewardPopup* Popup() { return engine::FindObjectOfType<DailyRewardPopup>(); }
  static DailyRewardItem* Day(int n) { return Popup()->allDays[static_cast<size_t>(n - 1)].get(); }
  // Reads the object's own active flag, so an inactive parent does not change the answer.
  static bool On(const engine::Ref<GameObject>& g) { return g->activeSelf(); }
  // Counts exact name matches, which lets a test prove that repeated taps logged an event once and
  // not just at least once.
  static int Logged(const std::string& name) {
    auto names = engine::AnalyticsSdk::LoggedNames();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

TEST_F(DailyReward, DaysBeforeTheCountShowCollectedAndTheNextOneWaitsForTheDate) {
  // The stored count is the number of days already collected: with 1, day 1 counts as done and day
  // 2 is next. Today's date beside it is what makes day 2 wait.
  engine::PlayerPrefs::SetInt(engine::DailyRewardCalendar::kDayKey, 1);
  engine::PlayerPrefs::SetString(engine::DailyRewardCalendar::kDateKey, engine::LocalClock::Today());
  engine::DailyRewardCalendar::Show();
  ASSERT_TRUE(Popup());
  EXPECT_TRUE(On(Day(1)->CollectedCheckmark) && On(Day(1)->CollectedFrame));
  EXPECT_EQ(Day(1)->BackgroundImage->sprite, Day(1)->BackgroundCollectedSprite);
  EXPECT_FALSE(On(Day(2)->CollectButton)) << "collected today: day 2 waits";
  EXPECT_EQ(Day(2)->DayNumText->text(), "Day 2");
  EXPECT_EQ(Day(3)->MoneyRewardValueText->text(), "700");

  engine::LocalClock::Advance(12 * 3600);  // midnight passes while the popup is open
  Frames(12);                              // 0.2 s: not checked yet
  EXPECT_FALSE(On(Day(2)->CollectButton));
  // Together with the 12 frames before, this makes 24 frames or 0.4 s, past the popup's check at
  // about 0.3 s.
  Frames(12);
  EXPECT_TRUE(On(Day(2)->CollectButton)) << "noticed within about 0.3 s";
  // A new date frees just the next day; day 3 stays shut until day 2 is collected.
  EXPECT_FALSE(On(Day(3)->CollectButton));
}

TEST_F(DailyReward, AMoneyDayPaysOnceAndItsVideoDoublesItOnce) {
  test_support::StartAdverts();
  // At 60 frames a second the video takes 60 frames, so the waits of 90 frames below leave room
  // for it to end and pay.
  engine::AdMediationSdk::SetShowSeconds(1.f);
  engine::DailyRewardCalendar::Show();
  DailyRewardItem* day = Day(1);
  ASSERT_TRUE(On(day->CollectButton));
  // No date has been stored in this test, so day 1 is collectable at once.
  day->CollectReward();
  EXPECT_FLOAT_EQ(GameData::Money(), 1500.f);
  EXPECT_EQ(TopBar::Instance->MoneyValue->text(), "1500");
  EXPECT_EQ(GameData::DalyRewardDayCollected(), 1);
  EXPECT_FALSE(On(day->CollectButton));
  EXPECT_TRUE(On(day->CollectX2Button));
  EXPECT_FALSE(On(Day(2)->CollectButton)) << "the popup was refreshed with the wait running";
  day->CollectReward();  // a stale second tap
  EXPECT_FLOAT_EQ(GameData::Money(), 1500.f) << "paid once per date";

  // Doubling pays the day's value a second time, 1500 + 500, and only once the video has finished.
  // The balance is therefore checked after the frames have run.
  day->CollectX2();
  auto* x2 = day->CollectX2Button->GetComponent<engine::Button>();
  EXPECT_FALSE(x2->interactable()) << "switched off while its video plays";
  day->CollectX2();  // ignored while it plays
  Frames(90);
  EXPECT_FLOAT_EQ(GameData::Money(), 2000.f);
  EXPECT_FALSE(On(day->CollectX2Button));
  // The button is hidden by now, but the method is called directly, so the item itself has to
  // refuse. The second wait would reveal a late payment.
  day->CollectX2();
  Frames(90);
  EXPECT_FLOAT_EQ(GameData::Money(), 2000.f) << "doubled once";
  // Two CollectReward calls and three CollectX2 calls were made, yet each event is logged once:
  // ignored taps must not be counted.
  EXPECT_EQ(Logged("day_gift_1"), 1);
  EXPECT_EQ(Logged("ad_dailyReward_x2"), 1);
}

TEST_F(DailyReward, ACarDayOpensItsCarWithoutADoubleButton) {
  // One day is counted but no date is stored, so day 2 is open straight away.
  engine::PlayerPrefs::SetInt(engine::DailyRewardCalendar::kDayKey, 1);
  // Golf has to be closed beforehand, or the check after collecting would prove nothing.
  ASSERT_FALSE(GameData::IsCarOpened("Golf"));
  engine::DailyRewardCalendar::Show();
  Day(2)->CollectReward();
  EXPECT_TRUE(GameData::IsCarOpened("Golf"));
  EXPECT_FALSE(On(Day(2)->CollectX2Button));
  EXPECT_FLOAT_EQ(GameData::Money(), 1000.f);
  // Collecting a car moves the count from 1 to 2 just as a money day does.
  EXPECT_EQ(engine::DailyRewardCalendar::CurrentDay(), 2);
}

TEST_F(DailyReward, ClosingDestroysThePackagesContainer) {
  engine::DailyRewardCalendar::Show();
  Popup()->ClosePopup();
  // Destruction is carried out with the frame, so the container can be looked up as gone only
  // after one has run.
  Frames(1);
  EXPECT_EQ(GameObject::Find("DailyRewardCalendar"), nullptr);
  EXPECT_FALSE(engine::DailyRewardCalendar::PopupOpen());
}

}  // namespace
