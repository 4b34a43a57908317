// Opening cars: with money from the car's level on (never charged twice), refused below it, and by videos
// counted once the test drive was taken.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/crashgarage/CarUnlockButtons.h"
#include "game/garage/crashgarage/GarageCarSelectPanel.h"
#include "tests/game/garage/CrashGarageFixture.h"
#include "tests/support/AdvertRig.h"

namespace {

using engine::GameObject;

// Wires a car panel to a closed-car panel with its three ways to open a car: money, videos and the
// test drive. Tests show a car by name, press the real buttons and read the profile.
class CarUnlock : public garage_test::CrashGarage {
 protected:
  void SetUp() override {
    CrashGarage::SetUp();
    GameObject* panelObject = GameObject::Create("CarPanel");
    panel = panelObject->AddComponent<GarageCarSelectPanel>();
    panel->upgradeButton = GameObject::Create("Upgrade");
    GameObject* closedObject = engine::CreateUiObject("Closed");
    closedObject->SetActive(false);
    closed = closedObject->AddComponent<ClosedCarPanel>();
    closed->carCostText = Label("Cost");
    closed->levelReqirement.levelRequiredText = Label("Level");
    closed->buyWithMoney = engine::RectOf(engine::CreateUiObject("Money"));
    // The heights of the two boxes matter: a later test expects the video box to move from -100 up
    // to the money box's 50.
    closed->buyWithMoney->SetAnchoredPosition({0, 50});
    closed->buyWithAds = engine::RectOf(engine::CreateUiObject("Ads"));
    closed->buyWithAds->SetAnchoredPosition({0, -100});
    // The object is still off, so Awake is called by hand, once the texts and the two boxes are in
    // place.
    closed->Awake();
    drive = ButtonNamed("TestDrive");
    video = ButtonNamed("Video");
    closed->testDrive.testDriveButton = drive->gameObject();
    closed->testDrive.buyCarWithAdsButton = video->gameObject();
    closed->testDrive.buyCarWithAdsProgressText = Label("Progress");
    panel->closedCarPanel = closed;
    buyMoney = ButtonNamed("BuyMoney")->gameObject()->AddComponent<BuyCarWithMoneyButton>();
    buyMoney->garageCarSelectPanel = panel;
    auto* unlock = video->gameObject()->AddComponent<StartVideoToUnlockCarButton>();
    unlock->garageCarSelectPanel = panel;
    // Unlike the other two buttons, this one is given no reference to the panel.
    drive->gameObject()->AddComponent<StartTestDriveButton>();
  }
  void Show(const char* car) { panel->SelectCarWithName(car); }
  void PressBuy() { buyMoney->GetComponent<engine::Button>()->Press(); }

  GarageCarSelectPanel* panel = nullptr;
  ClosedCarPanel* closed = nullptr;
  BuyCarWithMoneyButton* buyMoney = nullptr;
  engine::Button* drive = nullptr;
  engine::Button* video = nullptr;
};

TEST_F(CarUnlock, MoneyOpensACarFromItsLevelOnAndNeverTwice) {
  struct Case {
    const char* car;
    float money;
    float experience;
    bool opens;
    float moneyAfter;
  };
  // L06 costs 2500. L4x4 costs 4000, so 9000 leaves 5000, and it needs level 2, which 2001
  // experience reaches and 0 does not.
  const Case cases[] = {
      {"L06", 2500.f, 0.f, true, 0.f},         // exactly the price
      {"L06", 2499.f, 0.f, false, 2499.f},     // short: nothing spent
      {"L4x4", 9000.f, 0.f, false, 9000.f},    // level 1, the car needs 2
      {"L4x4", 9000.f, 2001.f, true, 5000.f},  // level 2
      {"KNIGHT", 9000.f, 0.f, true, 9000.f},   // open from the start: not charged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.car) + " with " + std::to_string(c.money));
    // A fresh profile for each row; otherwise the L06 bought in the first row would still be open
    // in the second, which expects a refusal.
    GameData::savedValues = SavedValues{};
    GameData::SetMoney(c.money);
    GameData::SetTotalExp(c.experience);
    Show(c.car);
    PressBuy();
    EXPECT_EQ(GameData::IsCarOpened(c.car), c.opens);
    EXPECT_FLOAT_EQ(GameData::Money(), c.moneyAfter);
    // Money changes only in the rows that buy, so KNIGHT, which is open but free, is left out of
    // this check.
    if (c.moneyAfter != c.money) {
      EXPECT_EQ(GameData::PlayerCar(), c.car) << "a bought car is the player's";
    }
    // A second tap charges nothing more.
    PressBuy();
    // The L4x4 row tests this hardest: the 5000 left over would pay the 4000 price a second time.
    EXPECT_FLOAT_EQ(GameData::Money(), c.moneyAfter);
  }
  // The third row is the last one refused, and its message still stands after the two rows that
  // follow.
  EXPECT_EQ(TextNotification::Instance->message->text(), "Low level");
}

TEST_F(CarUnlock, ClosedPanelShowsPriceLevelAndTheVideoRouteAfterTheTestDrive) {
  Show("Golf");
  EXPECT_TRUE(closed->gameObject()->activeSelf());
  EXPECT_FALSE(panel->upgradeButton->activeSelf());
  EXPECT_EQ(closed->carCostText->text(), "6000");
  EXPECT_EQ(closed->levelReqirement.levelRequiredText->text(), "2");
  EXPECT_TRUE(drive->gameObject()->activeSelf());
  EXPECT_FALSE(video->gameObject()->activeSelf()) << "no video count: the test drive comes first";
  // Both the video count and the test drive are set behind the panel's back, so it has to check
  // the car again before the buttons change over.
  Shown()->adsRequiredToWatch = 3;
  GameData::SetTestDriveCar("Golf");
  panel->CheckCarForAvailability();
  EXPECT_FALSE(drive->gameObject()->activeSelf());
  EXPECT_TRUE(video->gameObject()->activeSelf());
  EXPECT_EQ(closed->testDrive.buyCarWithAdsProgressText->text(), "0/3");
  // A price-less car puts its video route where the price stood.
  Shown()->AdsOnlyBought = true;
  // With the price box gone, the video box takes its position, going from (0, -100) to (0, 50).
  panel->CheckCarForAvailability();
  EXPECT_FALSE(closed->buyWithMoney->gameObject()->activeSelf());
  EXPECT_EQ(closed->buyWithAds->anchoredPosition(), (engine::Vector2{0, 50}));
}

TEST_F(CarUnlock, ThreeVideosOpenTheCarOnTheThirdAndEachVideoPaysOnce) {
  test_support::StartAdverts();
  Show("Golf");
  // Set after Show, because the count belongs to the car now on display.
  Shown()->adsRequiredToWatch = 3;
  GameData::SetTestDriveCar("Golf");
  panel->CheckCarForAvailability();
  // The first two videos move the progress by one each and leave the car shut.
  for (const char* after : {"1/3", "2/3"}) {
    video->Press();
    test_support::PlayOutVideo();
    // The video just played is used up, so the next press has to wait until another is ready, for
    // at most 10 s.
    engine::Loop::RunUntil([] { return AdsManager::IsRewardedAvailable(); }, 10.f);
    EXPECT_EQ(closed->testDrive.buyCarWithAdsProgressText->text(), after);
    EXPECT_FALSE(GameData::IsCarOpened("Golf"));
  }
  // The third press stands outside the loop because it ends differently: the car opens and the
  // closed panel goes away.
  video->Press();
  test_support::PlayOutVideo();
  EXPECT_TRUE(GameData::IsCarOpened("Golf"));
  EXPECT_EQ(GameData::PlayerCar(), "Golf");
  // The count is kept per car, with the car's name at the end of the key, and it stays at 3 after
  // the car opens.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ads_count_watched_to_unlock_Golf"), 3);
  EXPECT_FALSE(closed->gameObject()->activeSelf());
  EXPECT_TRUE(panel->upgradeButton->activeSelf());
}

TEST_F(CarUnlock, TestDriveVideoMarksItTakenAndStartsTheTestDrive) {
  test_support::StartAdverts();
  Show("L06");
  // The test drive is paid for with a video, so nothing is checked until that video has played
  // out.
  drive->Press();
  test_support::PlayOutVideo();
  EXPECT_EQ(GameData::TestDriveCar(), "L06");
  EXPECT_TRUE(GameData::IsTestDrive());
  EXPECT_TRUE(Shown()->TestDriveWasTaken());
  EXPECT_FALSE(GameData::IsCarOpened("L06")) << "a test drive opens nothing";
}

TEST_F(CarUnlock, AnUnknownCarNameChangesNothingAndSaysSo) {
  // The same object must still be on display afterwards, so a failed lookup leaves neither an
  // empty garage nor another car.
  CarStats* before = Shown();
  panel->SelectCarWithName("Hovercraft");
  EXPECT_EQ(Shown(), before);
  EXPECT_TRUE(log.Contains("[CarSelectionExample] no car named 'Hovercraft'"));
}

}  // namespace
