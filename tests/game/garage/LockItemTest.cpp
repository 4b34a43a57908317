/*
 * Checks how a locked car in the arena shop is opened by each kind of price, and what a refused
 * purchase leaves behind. A test writes the stored balances first, then calls Build, since the
 * shop reads its records as it wakes. ClickGarageCar binds the shared buy button to a car, and
 * OnClick then pays for that car. Results are read back from PlayerPrefs, the analytics events and
 * the recorded sounds.
 */
#include <gtest/gtest.h>

#include "game/appflow/popups/StrategyOpenPopup.h"
#include "game/garage/arenashop/ShopRewards.h"
#include "game/services/AdsLocker.h"
#include "tests/game/garage/ShopFixture.h"

using engine::PlayerPrefs;

namespace {

class LockItemTest : public shop_test::ShopTest {};

// From 250 coins a price of 200 leaves 50, and the bought car becomes the selected one.
TEST_F(LockItemTest, ACarBoughtWithCoinsIsPaidOnceAndSelected) {
  SetCoins(250);
  Build({{PriceType::Coins, 0, true}, {PriceType::Coins, 200}});
  shop->ClickGarageCar(1);
  EXPECT_TRUE(BuyShown());
  EXPECT_TRUE(containers[0]->activeSelf()) << "the coins price shows";
  buy->OnClick();
  EXPECT_TRUE(Car(1).isUnlocked);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Selected(), 1);
  EXPECT_FALSE(BuyShown());
  EXPECT_EQ(CountOf("Get_car1"), 1);
  // Again, on the open car: nothing more is charged.
  Lock(1).TryToBuyByCoins();
  Lock(1).BuyForCoins();
  EXPECT_EQ(Coins(), 50);
}

// The gold price of 5 is taken from 7 and leaves 2. The 500 coins stay untouched, which shows that
// the right currency was charged.
TEST_F(LockItemTest, ACarBoughtWithGoldIsPaidOnceInGold) {
  SetCoins(500);
  PlayerPrefs::SetInt("shopcrystals", 7);
  Build({{PriceType::Coins, 0, true}, {PriceType::Crystals, 5}});
  shop->ClickGarageCar(1);
  EXPECT_TRUE(containers[3]->activeSelf()) << "the gold price shows";
  buy->OnClick();
  buy->OnClick();
  EXPECT_TRUE(Car(1).isUnlocked);
  EXPECT_EQ(Crystals(), 2);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(Selected(), 1);
}

// Each balance is one short of its price, 199 of 200 and 4 of 5. Each refusal sounds the error and
// offers the currency shop, so both are counted twice.
TEST_F(LockItemTest, ShortOfTheCurrencyNothingChanges) {
  SetCoins(199);
  PlayerPrefs::SetInt("shopcrystals", 4);
  int shopOpened = 0;
  Build({{PriceType::Coins, 0, true}, {PriceType::Coins, 200}, {PriceType::Crystals, 5}});
  // The hook refers to a local counter of this test. TearDown clears it through
  // ArenaLinks::ResetForTests.
  ArenaLinks::openCurrencyShop = [&] { ++shopOpened; };
  shop->ClickGarageCar(1);
  buy->OnClick();
  shop->ClickGarageCar(2);
  buy->OnClick();
  EXPECT_FALSE(Car(1).isUnlocked);
  EXPECT_FALSE(Car(2).isUnlocked);
  EXPECT_EQ(Coins(), 199);
  EXPECT_EQ(Crystals(), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_1", 0), 0);
  EXPECT_EQ(shopOpened, 2);
  EXPECT_EQ(sounds, (std::vector<InterfaceSound>{InterfaceSound::Not, InterfaceSound::Not}));
}

// Here the way to the currency shop is the shop's own button, and it works just while that button
// is active on screen.
TEST_F(LockItemTest, ShortOfCoinsTheShopButtonOnScreenOpensTheCurrencyShop) {
  SetCoins(10);
  auto* button = engine::GameObject::Create("ShopButton")->AddComponent<StrategyOpenPopup>();
  auto* popup = engine::GameObject::Create("CurrencyShop");
  popup->SetActive(false);
  button->toOpen = popup;
  Build({{PriceType::Coins, 0, true}, {PriceType::Coins, 200}});
  shop->btnShop = button;
  shop->ClickGarageCar(1);
  button->gameObject()->SetActive(false);
  buy->OnClick();
  EXPECT_FALSE(popup->activeSelf()) << "the shop button is not on screen";
  button->gameObject()->SetActive(true);
  buy->OnClick();
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(Coins(), 10);
}

// The free-ads switch credits each video at once, so the count can be watched step by step.
TEST_F(LockItemTest, AVideoLockCountsDownOnePerVideoAndNeverBelowZero) {
  engine::GameObject::Create("Locker")->AddComponent<AdsLocker>()->isFreeAds = true;
  Build({{PriceType::Coins, 0, true}, {PriceType::Ads, 3}});
  shop->ClickGarageCar(1);
  EXPECT_EQ(buy->priceAdsTxt->text(), "x3");
  for (const char* left : {"x2", "x1"}) {
    buy->OnClick();
    EXPECT_EQ(buy->priceAdsTxt->text(), left);
    EXPECT_EQ(Lock(1).priceAdsTxt->text(), left);
    EXPECT_FALSE(Car(1).isUnlocked);
  }
  buy->OnClick();
  EXPECT_TRUE(Car(1).isUnlocked);
  EXPECT_EQ(Selected(), 1);
  // The count is already 0 and must stay there. The event totals below also show that this call
  // was reported neither as a watched video nor as a second unlock.
  Lock(1).BuyForAds();  // a late reward for an open car
  EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_1_AdsLeft", -1), 0);
  EXPECT_EQ(CountOf("AD_Watch_car1"), 3);
  EXPECT_EQ(CountOf("AD_Get_car1"), 1);
}

// The range runs from 0 to the price, so with a price of 3 the stored -5 shows x0, 99 shows x3 and
// 2 is kept. The shop is rebuilt for each value because the count is read as the shop is set up.
TEST_F(LockItemTest, AStoredVideoCountOutOfRangeIsClamped) {
  struct Case {
    int stored;
    const char* shown;
  } cases[] = {{-5, "x0"}, {99, "x3"}, {2, "x2"}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("ShopCar_1_AdsLeft", c.stored);
    Build({{PriceType::Coins, 0, true}, {PriceType::Ads, 3}});
    EXPECT_EQ(Lock(1).priceAdsTxt->text(), c.shown) << c.stored;
  }
}

TEST_F(LockItemTest, WithoutALoadedVideoOnlyTheErrorSounds) {
  Build({{PriceType::Coins, 0, true}, {PriceType::Ads, 3}});
  shop->ClickGarageCar(1);
  buy->OnClick();
  EXPECT_EQ(sounds, std::vector<InterfaceSound>{InterfaceSound::Not});
  // The default of -1 tells a key that was never written from a stored count of 0.
  EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_1_AdsLeft", -1), -1);
  // A handler left behind would credit this car with some later video.
  EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty());
}

// With 10 kills the car priced 11 stays shut and the one priced 10 opens, so the limit is
// inclusive. Selecting the car is enough; the buy button is never pressed.
TEST_F(LockItemTest, AKillPricedCarOpensWhenTheBuyButtonIsBoundToIt) {
  PlayerPrefs::SetInt(ShopRewards::kKillCountKey, 10);
  Build({{PriceType::Coins, 0, true}, {PriceType::Stars, 11}, {PriceType::Stars, 10}});
  shop->ClickGarageCar(1);
  EXPECT_FALSE(Car(1).isUnlocked);
  EXPECT_TRUE(containers[2]->activeSelf());
  shop->ClickGarageCar(2);
  EXPECT_TRUE(Car(2).isUnlocked);
  EXPECT_EQ(Selected(), 2);
}

// The car opens on the press itself, without waiting to learn whether a rating was left.
TEST_F(LockItemTest, ARateLockOpensAsTheStorePageIsAsked) {
  Build({{PriceType::Coins, 0, true}, {PriceType::Rate, 0}});
  shop->ClickGarageCar(1);
  buy->OnClick();
  EXPECT_TRUE(Car(1).isUnlocked);
  EXPECT_EQ(CountOf("Get_Sun_Car_for_comment"), 1);
}

// Neither type can be paid for here, so selecting such a car must take the button away.
TEST_F(LockItemTest, LootBoxAndAlwaysOpenTypesHideTheBuyButton) {
  Build({{PriceType::Coins, 0, true}, {PriceType::Lootbox, 0}, {PriceType::Daily, 0}});
  for (int i : {1, 2}) {
    shop->ClickGarageCar(i);
    EXPECT_FALSE(BuyShown()) << i;
  }
}

}  // namespace
