// Upgrades: the next level's cost and the stats as the formulas give them, bought with money one level at
// a time, by one video when money is short, and never past the tenth level.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Tween.h"
#include "game/garage/crashgarage/UpgradePanel.h"
#include "tests/game/garage/CrashGarageFixture.h"
#include "tests/support/AdvertRig.h"

namespace {

using crashgarage::UpgradeType;
using engine::GameObject;

// Wires the upgrade window and the stats panel by hand, without a scene. Only the engine row of
// the stats gets its widgets, so the tests here read that row alone. The buy button's listener is
// added by the fixture, which makes a press and a direct BuyUpgrade call take the same path.
class Upgrades : public garage_test::CrashGarage {
 protected:
  void SetUp() override {
    CrashGarage::SetUp();
    GameObject* statsObject = GameObject::Create("Stats");
    stats = statsObject->AddComponent<CarStatsPanel>();
    auto& engineView = stats->views[static_cast<int>(UpgradeType::engine)];
    engineView.CurrentValueSlider = GameObject::Create("Base")->AddComponent<engine::Image>();
    engineView.UpgradedValueSlider = GameObject::Create("Upgraded")->AddComponent<engine::Image>();
    engineView.StatTextValue = Label("Value");
    engineView.UpgradedStatTextValue = Label("Gain");
    panel = GameObject::Create("Upgrades")->AddComponent<UpgradePanel>();
    panel->UpgradeWindow = GameObject::Create("Window");
    panel->UpgradeCostText = Label("Cost");
    panel->UpgradeLevelText = Label("NextLevel");
    buy = ButtonNamed("Buy");
    buy->onClick.AddListener([this] { panel->BuyUpgrade(); });
    panel->UpgradeWindowButton = buy->gameObject();
    panel->UpgradeButtonIcon = GameObject::Create("MoneyIcon");
    panel->UpgradeButtonVideoIcon = GameObject::Create("VideoIcon");
    for (auto& bar : panel->UpgradeLevelBars) bar = GameObject::Create("Bar")->AddComponent<engine::Image>();
  }
  // The stats are animated, so their texts and bars are read only after one step long enough to
  // carry the tweens to their end values.
  void Settle() { engine::Tweens::Step(2.f); }
  std::string Text(const engine::Ref<engine::Text>& t) const { return t->text(); }

  CarStatsPanel* stats = nullptr;
  UpgradePanel* panel = nullptr;
  engine::Button* buy = nullptr;
};

TEST_F(Upgrades, WindowOffersTheNextLevelAtItsCostUntilTheTenth) {
  struct Case {
    int level;
    const char* cost;  // empty: no buy button
    const char* next;
  };
  // The cost is 250 times the next level: from level 4 it is 250 * 5 = 1250, from level 9 it is
  // 2500. At level 10 the next level stays at 10 instead of counting on to 11.
  const Case cases[] = {{0, "250", "1"}, {4, "1250", "5"}, {9, "2500", "10"}, {10, "", "10"}};
  GameData::SetMoney(100000.f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Shown()->InstallCarUpgradeLevel("engine", c.level);
    panel->ShowEngineUpgradeWindow();
    EXPECT_EQ(Text(panel->UpgradeLevelText), c.next);
    EXPECT_EQ(panel->UpgradeWindowButton->activeSelf(), *c.cost != '\0');
    if (*c.cost) {
      EXPECT_EQ(Text(panel->UpgradeCostText), c.cost);
    }
    int full = 0;
    // A full bar is recognised by its colour alone, so level 4 must give exactly four bars in
    // fullColor.
    for (auto& bar : panel->UpgradeLevelBars) full += bar->color == panel->fullColor;
    EXPECT_EQ(full, c.level);
  }
  // At the top the buy call changes nothing and charges nothing.
  panel->BuyUpgrade();
  EXPECT_EQ(Shown()->EngineUpgradeLevel, 10);
  EXPECT_FLOAT_EQ(GameData::Money(), 100000.f);
}

TEST_F(Upgrades, EachPurchaseTakesTheFormulaCostAndRaisesTheStatOnTheCar) {
  GameData::SetMoney(250.f + 500.f + 750.f);  // exactly three levels
  panel->ShowEngineUpgradeWindow();
  EXPECT_TRUE(panel->UpgradeButtonIcon->activeSelf()) << "money exactly the cost buys with money";
  for (int level = 1; level <= 3; ++level) {
    panel->BuyUpgrade();
    SCOPED_TRACE(level);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("car_KNIGHT_upgrade_engine_level_installed"), level);
    // Each level still missing to the tenth takes 4% off the top value of 170, which is 6.8. Level
    // 1 gives 170 - 9 * 6.8 = 108.8 and level 3 gives 122.4.
    EXPECT_FLOAT_EQ(Shown()->EngineValue, 170.f - 170.f * 0.04f * static_cast<float>(10 - level));
  }
  EXPECT_FLOAT_EQ(GameData::Money(), 0.f);
  EXPECT_FLOAT_EQ(Shown()->carControllerV3->maxspeed, (170.f - 170.f * 0.04f * 7.f) * 1.2f);
  EXPECT_TRUE(panel->UpgradeButtonVideoIcon->activeSelf()) << "1000 is more than the 0 left";
  Settle();
  // The text shows ten times the value, cut to a whole number. The expectation repeats the float
  // arithmetic instead of a written 1224, because the cut could turn a result just under 1224 into
  // 1223.
  EXPECT_EQ(stats->views[0].StatTextValue->text(), std::to_string(static_cast<int>((170.f - 170.f * 0.04f * 7.f) * 10.f)));
}

// A car of top engine 100 at level 0: number 600, base bar 60/260; the preview reads 40+ and (60+4)/260.
TEST_F(Upgrades, StatsPanelShowsBaseValueAndPreviewOfTheNextLevel) {
  // The 60 comes from the same formula: 100 less 4 for each of ten missing levels. Level 1 gives
  // 64, and the gain of 4 is shown times ten as 40.
  showroom->SelectCarWithName("Golf");
  stats->UpdateCarStats();
  Settle();
  auto& v = stats->views[static_cast<int>(UpgradeType::engine)];
  EXPECT_EQ(v.StatTextValue->text(), "600");
  EXPECT_NEAR(v.CurrentValueSlider->fillAmount(), 60.f / 260.f, 1e-5f);
  panel->ShowEngineUpgradeWindow();
  Settle();
  EXPECT_EQ(v.UpgradedStatTextValue->text(), "40+");
  EXPECT_NEAR(v.UpgradedValueSlider->fillAmount(), 64.f / 260.f, 1e-5f);
  // Off, the panel keeps its figures.
  stats->gameObject()->SetActive(false);
  // Level 5 would make the value 80 and the text 800, so a text still at 600 proves that the
  // update was skipped.
  Shown()->InstallCarUpgradeLevel("engine", 5);
  stats->UpdateCarStats();
  Settle();
  EXPECT_EQ(v.StatTextValue->text(), "600");
}

TEST_F(Upgrades, ShortOfMoneyOneVideoInstallsOneLevelAndItsButtonWaitsForTheVideo) {
  test_support::StartAdverts();
  // A short video, so that the 90 frames run below outlast it.
  engine::AdMediationSdk::SetShowSeconds(1.f);
  // Less than the 250 of the first level, which sends the purchase to the video.
  GameData::SetMoney(100.f);
  panel->ShowEngineUpgradeWindow();
  buy->Press();
  ASSERT_TRUE(engine::AdMediationSdk::IsShowing());
  EXPECT_FALSE(buy->interactable()) << "switched off while its video plays";
  buy->Press();  // ignored: a second request would pay twice
  Frames(90);
  EXPECT_TRUE(buy->interactable());
  EXPECT_EQ(Shown()->EngineUpgradeLevel, 1);
  EXPECT_FLOAT_EQ(GameData::Money(), 100.f) << "the video level is free";
  auto names = engine::AnalyticsSdk::LoggedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "ad_upgrade"), 1);
}

TEST_F(Upgrades, WithoutNetworkOrVideoNothingIsInstalled) {
  GameData::SetMoney(0.f);
  panel->ShowEngineUpgradeWindow();
  panel->BuyUpgrade();  // no advert loaded
  EXPECT_TRUE(NoAdsLoaded::Instance->blinking());
  engine::Reachability::Set(engine::NetworkReachability::NotReachable);
  panel->BuyUpgrade();
  EXPECT_TRUE(NoInternetPopup::Instance->shown());
  // Reachability is global and would outlive this test, so the network is put back for whatever
  // runs next.
  engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Shown()->EngineUpgradeLevel, 0);
}

}  // namespace
