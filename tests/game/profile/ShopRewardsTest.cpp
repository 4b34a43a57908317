#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/profile/ArenaLinks.h"
#include "game/profile/CheatBtn.h"
#include "game/profile/CurrenciesInGame.h"
#include "game/profile/CurrencyManager.h"
#include "game/profile/InGameCurrency.h"
#include "game/services/AdsLocker.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/SkarnUtilities.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;
using Popup = IRoundResultHud::Popup;
using Sounds = std::vector<InterfaceSound>;

namespace {

struct Label : ICurrencyLabel {
  std::string text;
  void SetText(std::string_view t) override { text = t; }
};

struct Car : IRepairableCar {
  std::vector<std::string> steps;
  void RepairDeformation() override { steps.emplace_back("deformation"); }
  void RepairParts() override { steps.emplace_back("parts"); }
  void RepairHealth() override { steps.emplace_back("health"); }
  void RefillNitro() override { steps.emplace_back("nitro"); }
};

struct Hud : IRoundResultHud {
  std::string coins[2], crystals[2];
  bool buttonShown[2] = {true, true};
  static int I(Popup p) { return p == Popup::Win ? 0 : 1; }
  std::string CoinsText(Popup p) const override { return coins[I(p)]; }
  std::string CrystalsText(Popup p) const override { return crystals[I(p)]; }
  void SetCoinsText(Popup p, std::string_view t) override { coins[I(p)] = t; }
  void SetCrystalsText(Popup p, std::string_view t) override { crystals[I(p)] = t; }
  void HideDoubleButton(Popup p) override { buttonShown[I(p)] = false; }
};

struct Kills : ITotalKills {
  int total = 0;
  void AddKills(int n) override { total += n; }
};

class ShopRewardsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    ArenaLinks::ResetForTests();
    engine::AnalyticsSdk::ResetForTests();
    InterfaceSounds::player = [this](InterfaceSound s) { sounds.push_back(s); };
    ArenaLinks::currentCar = [this]() -> IRepairableCar* { return carPresent ? &car : nullptr; };
    ArenaLinks::roundHud = [this]() -> IRoundResultHud* { return &hud; };
    ArenaLinks::openCurrencyShop = [this] { ++shopOpened; };
    engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    test_support::StartAdverts();
  }
  void TearDown() override {
    InterfaceSounds::player = {};
    ArenaLinks::ResetForTests();
    RewardedVideoController::OnRewardedVideoControllerLoad = {};  // its handlers hold a test's locals
    EngineTest::TearDown();
  }

  static void Instances() {
    engine::GameObject::Create("Utilities")->AddComponent<SkarnUtilities>();
    engine::GameObject::Create("Locker")->AddComponent<AdsLocker>();
  }
  template <class T>
  static T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  static std::vector<std::string> Events() { return engine::AnalyticsSdk::LoggedNames(); }
  static int Coins() { return PlayerPrefs::GetInt("shopcurrency"); }
  static int Crystals() { return PlayerPrefs::GetInt("shopcrystals"); }

  Sounds sounds;
  Car car;
  bool carPresent = true;
  Hud hud;
  int shopOpened = 0;
};

TEST_F(ShopRewardsTest, ShopChecksSoundAnErrorAndOfferTheCurrencyShop) {
  PlayerPrefs::SetInt("shopcurrency", 100);
  PlayerPrefs::SetInt("shopcrystals", 2);
  Make<RewardedVideoController>("Shop");
  EXPECT_TRUE(CurrencyManager::CheckCoins(100));
  EXPECT_TRUE(CurrencyManager::CheckCrystals(2));
  EXPECT_TRUE(sounds.empty());
  EXPECT_FALSE(CurrencyManager::CheckCoins(101));
  EXPECT_FALSE(CurrencyManager::CheckCrystals(3));
  EXPECT_EQ(sounds, (Sounds{InterfaceSound::Not, InterfaceSound::Not}));
  EXPECT_EQ(shopOpened, 2);

  sounds.clear();
  EXPECT_FALSE(CurrencyManager::SpendCoins(101));
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(CurrencyManager::SpendCoins(60));
  EXPECT_TRUE(CurrencyManager::SpendCrystals(2));
  EXPECT_EQ(Coins(), 40);
  EXPECT_EQ(Crystals(), 0);
  EXPECT_EQ(sounds, (Sounds{InterfaceSound::CoinsOff, InterfaceSound::CoinsOff}));
}

TEST_F(ShopRewardsTest, WithoutAShopHolderNothingIsCheckedOrPaid) {
  EXPECT_FALSE(CurrencyManager::CheckCoins(0));
  CurrencyManager::AddCoins(50);
  EXPECT_FALSE(CurrencyManager::SpendCoins(0));
  EXPECT_FALSE(PlayerPrefs::HasKey("shopcurrency"));
  EXPECT_TRUE(log.Contains("[CurrencyManager] no RewardedVideoController in the scene"));
}

struct FreeReward {
  void (CurrencyManager::*button)();
  int coins, crystals;
  const char* event;
};

class ShopVideoRewards : public ShopRewardsTest, public ::testing::WithParamInterface<FreeReward> {};

TEST_P(ShopVideoRewards, PayOncePerWatchedVideo) {
  const FreeReward& r = GetParam();
  Make<RewardedVideoController>("Shop");
  auto* manager = Make<CurrencyManager>("Manager");
  (manager->*r.button)();
  (manager->*r.button)();  // pressed again while the video plays: no video to show, one subscription
  EXPECT_EQ(AdsManager::OnRewardedVideoShown.size(), 1u);
  EXPECT_EQ(Coins(), 0);
  test_support::PlayOutVideo();
  EXPECT_EQ(Coins(), r.coins);
  EXPECT_EQ(Crystals(), r.crystals);
  EXPECT_EQ(Events(), std::vector<std::string>{r.event});
  EXPECT_EQ(sounds, (Sounds{InterfaceSound::Not, InterfaceSound::CoinsOn}));

  // The next video is closed early, and the load after it fails: nothing is paid.
  engine::AdMediationSdk::ScriptShows({engine::AdShowOrder::Hidden});
  engine::AdMediationSdk::ScriptLoads(engine::AdKind::Rewarded, {engine::AdLoadOutcome::Failed(engine::AdErrorCode::NoFill)});
  (manager->*r.button)();
  test_support::PlayOutVideo();
  EXPECT_EQ(Coins(), r.coins);

  // No video loaded: the error sound, nothing else.
  sounds.clear();
  (manager->*r.button)();
  EXPECT_EQ(sounds, Sounds{InterfaceSound::Not});
  EXPECT_FALSE(engine::AdMediationSdk::IsShowing());

  // The pacer's free-ads switch pays at once.
  Make<AdsLocker>("Locker")->isFreeAds = true;
  (manager->*r.button)();
  EXPECT_EQ(Coins(), 2 * r.coins);
  EXPECT_TRUE(log.Contains("Free Ads!"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShopVideoRewards,
                         ::testing::Values(FreeReward{&CurrencyManager::AdsNoMoney, 50, 0, "AD_Silver_Coin_Shop"},
                                           FreeReward{&CurrencyManager::AdsNoCrystals, 0, 1, "AD_Gold_Coin_Shop"}));

TEST_F(ShopRewardsTest, LevelButtonsNeedTheUtilityAndThePacer) {
  auto* level = Make<InGameCurrency>("Level");
  level->AdsX2();
  level->AdsRestoreCar();
  EXPECT_TRUE(log.Contains("No Instances!"));
  EXPECT_FALSE(engine::AdMediationSdk::IsShowing());
  EXPECT_TRUE(car.steps.empty());
}

struct Doubling {
  void (InGameCurrency::*button)();
  Popup popup;
  const char* event;
};

class RoundDoubling : public ShopRewardsTest, public ::testing::WithParamInterface<Doubling> {};

TEST_P(RoundDoubling, PaysTheRoundRewardAgainAndShowsItDoubled) {
  const Doubling& d = GetParam();
  Instances();
  PlayerPrefs::SetInt("shopcurrency", 500);
  auto* level = Make<InGameCurrency>("Level");
  int i = Hud::I(d.popup);
  hud.coins[i] = "120";
  hud.crystals[i] = "2";
  (level->*d.button)();
  test_support::PlayOutVideo();
  EXPECT_EQ(Coins(), 620);
  EXPECT_EQ(Crystals(), 2);
  EXPECT_EQ(hud.coins[i], "240");
  EXPECT_EQ(hud.crystals[i], "4");
  EXPECT_FALSE(hud.buttonShown[i]);
  EXPECT_TRUE(hud.buttonShown[1 - i]);
  EXPECT_EQ(Events(), (std::vector<std::string>{"AD_x2_Coin", d.event}));
}

INSTANTIATE_TEST_SUITE_P(Popups, RoundDoubling,
                         ::testing::Values(Doubling{&InGameCurrency::AdsX2, Popup::Win, "AD_x2_Coin_Win"},
                                           Doubling{&InGameCurrency::AdsX2Lose, Popup::Lose, "AD_x2_Coin_Lose"}));

TEST_F(ShopRewardsTest, UnreadableRewardLabelsPayNothing) {
  Instances();
  auto* level = Make<InGameCurrency>("Level");
  hud.coins[0] = "12O";
  hud.crystals[0] = "2";
  level->AdsX2();
  test_support::PlayOutVideo();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Crystals(), 0);
  EXPECT_TRUE(hud.buttonShown[0]);
  EXPECT_TRUE(log.Contains("[InGameCurrency] reward labels"));
}

TEST_F(ShopRewardsTest, RepairForCoins) {
  auto* level = Make<InGameCurrency>("Level");
  PlayerPrefs::SetInt("shopcurrency", 299);
  level->RestoreForCoins();
  EXPECT_EQ(sounds, Sounds{InterfaceSound::Not});
  EXPECT_TRUE(car.steps.empty());
  EXPECT_EQ(Coins(), 299);

  sounds.clear();
  PlayerPrefs::SetInt("shopcurrency", 300);
  level->RestoreForCoins();
  EXPECT_EQ(car.steps, (std::vector<std::string>{"deformation", "parts", "health", "nitro"}));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(sounds, Sounds{InterfaceSound::CoinsOff});

  // No car to repair: the coins stay.
  carPresent = false;
  PlayerPrefs::SetInt("shopcurrency", 400);
  level->RestoreForCoins();
  EXPECT_EQ(Coins(), 400);
  EXPECT_TRUE(log.Contains("[InGameCurrency] no current car to repair; nothing spent"));
}

TEST_F(ShopRewardsTest, RepairForAVideo) {
  Instances();
  auto* level = Make<InGameCurrency>("Level");
  level->AdsRestoreCar();
  EXPECT_TRUE(car.steps.empty());
  test_support::PlayOutVideo();
  EXPECT_EQ(car.steps.size(), 4u);
  EXPECT_EQ(Events(), std::vector<std::string>{"AD_Fix_Car"});
}

TEST_F(ShopRewardsTest, RewardOfAHolderGoneBeforeThePayIsSkipped) {
  Instances();
  auto* level = Make<InGameCurrency>("Level");
  hud.coins[0] = "10";
  hud.crystals[0] = "1";
  level->AdsX2();
  engine::Destroy(level->gameObject());
  Frames(1);
  test_support::PlayOutVideo();
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(ShopRewardsTest, LevelHolderRefreshesTheLabelsAndSounds) {
  PlayerPrefs::SetInt("shopcurrency", 7);
  auto* labels = Make<CurrenciesInGame>("Labels");
  Label silver, gold, text;
  labels->labelsSilver = {&silver};
  labels->textsSilver = {&text};
  labels->labelsGold = {&gold};
  Frames(1);  // runs once at start
  EXPECT_EQ(silver.text, "7");
  EXPECT_EQ(gold.text, "0");

  auto* level = Make<InGameCurrency>("Level");
  level->AddCurrency(5, false);
  level->AddCrystals(3);
  EXPECT_EQ(silver.text, "12");
  EXPECT_EQ(text.text, "12");
  EXPECT_EQ(gold.text, "3");
  EXPECT_EQ(sounds, Sounds{InterfaceSound::PickCoin});

  PlayerPrefs::SetInt("shopcrystals", 40);  // a direct writer refreshes by hand
  labels->UpdateAll();
  EXPECT_EQ(gold.text, "40");
}

TEST_F(ShopRewardsTest, CheatPaysOnEveryThirdTapInDeveloperBuildsOnly) {
  Make<RewardedVideoController>("Shop");
  auto* cheat = Make<CheatBtn>("Cheat");
  Kills kills;
  cheat->tkv = &kills;
  const int paying = BuildSettings::DevTools() ? 1 : 0;
  for (int tap = 1; tap <= 7; ++tap) {
    cheat->OnClick();
    EXPECT_EQ(Coins(), paying * 10000 * (tap / 3)) << "tap " << tap;
  }
  EXPECT_EQ(Crystals(), paying * 2000);
  EXPECT_EQ(kills.total, paying * 200);
}

TEST_F(ShopRewardsTest, ShopHolderSwitchesOffWithoutRewardedVideos) {
  AdsManager::Instance->useRewardBasedVideo = false;
  auto* shop = Make<RewardedVideoController>("Shop");
  EXPECT_FALSE(shop->gameObject()->activeSelf());

  AdsManager::Instance->useRewardBasedVideo = true;
  int loads = 0;
  RewardedVideoController::OnRewardedVideoControllerLoad = {[&] { ++loads; }};
  auto* other = Make<RewardedVideoController>("Shop2");
  Frames(1);
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_EQ(loads, 1);
  int paid = 0;
  AdsManager::OnRewardedVideoShown.Add(nullptr, "Skin", [&] { ++paid; });
  other->ShowVideoBanner();
  test_support::PlayOutVideo();
  EXPECT_EQ(paid, 1);
}

}  // namespace
