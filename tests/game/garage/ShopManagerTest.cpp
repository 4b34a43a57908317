/*
 * Checks how the car shop decides which cars are open, which one is shown and which one is
 * selected, and what it does with records or stored values it cannot use. A test puts the stored
 * preferences in place first, because building the shop already reads them, and then describes the
 * cars as one spec each. After that it drives the shop through its garage buttons or a car's lock,
 * and reads the outcome from the shop's fields, the preferences and the log.
 */
#include <gtest/gtest.h>

#include "tests/game/garage/ShopFixture.h"

using engine::PlayerPrefs;
using shop_test::CarSpec;

namespace {

class ShopManagerTest : public shop_test::ShopTest {};

TEST_F(ShopManagerTest, FirstStartOpensTheFreeCarsAndSelectsCarZero) {
  // A price of zero opens a car only with the Coins type: car 1 opens, while the Lootbox car 5,
  // also priced 0, stays closed. Car 0 opens in spite of its price of 500 through the flag in its
  // spec.
  Build({{PriceType::Coins, 500, true}, {PriceType::Coins, 0}, {PriceType::Open3, 9}, {PriceType::Open8, 9},
         {PriceType::Coins, 500}, {PriceType::Lootbox, 0}});
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(shop->showedCar, 0);
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(Car(i).isUnlocked) << i;
  for (int i : {4, 5}) EXPECT_FALSE(Car(i).isUnlocked) << i;
  EXPECT_EQ(CountOf("Get_car1"), 1) << "the Coins car priced 0 opens for free";
  EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_1", 0), 1);
  EXPECT_FALSE(Lock(1).gameObject()->activeSelf());
  EXPECT_TRUE(Lock(4).gameObject()->activeSelf());
}

TEST_F(ShopManagerTest, RestoringOpenCarsKeepsTheSelectionAndFreeCarsLogOnce) {
  // Car 2 costs 500 and has no free flag, so only this stored flag can open it.
  PlayerPrefs::SetInt("ShopCar_2", 1);
  PlayerPrefs::SetInt("ShopCar_1", 1);
  PlayerPrefs::SetInt("CurrentCar", 2);
  Build({{PriceType::Coins, 500, true}, {PriceType::Coins, 0}, {PriceType::Coins, 500}});
  EXPECT_TRUE(Car(2).isUnlocked);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(shop->currentCar, 2);
  EXPECT_EQ(CountOf("Get_car1"), 0) << "its flag is stored: restored, not given again";
}

TEST_F(ShopManagerTest, BrowsingWrapsAndOnlyAnOpenCarBecomesTheSelection) {
  Build({{PriceType::Coins, 0, true}, {PriceType::Coins, 100}, {PriceType::Coins, 0}});
  struct Move {
    bool right;
    int shown, selected;
  } moves[] = {{false, 2, 2},  // from the first to the last, which is open
               {true, 0, 0},
               {true, 1, 0},  // a closed car is shown, not selected
               {false, 0, 0}};
  // The moves share one shop, so each starts where the last one ended: 0, 2, 0, 1, 0.
  for (const Move& s : moves) {
    if (s.right) shop->GarageRight();
    else shop->GarageLeft();
    EXPECT_EQ(shop->showedCar, s.shown);
    EXPECT_EQ(Selected(), s.selected);
    EXPECT_EQ(BuyShown(), !shop->IsCarOpen(s.shown));
  }
}

TEST_F(ShopManagerTest, AGarageModelIsMadeOncePerCarAndTheStatsFollowTheShownCar) {
  Build({{PriceType::Coins, 0, true, {}, {10, 0}}, {PriceType::Coins, 100, false, {}, {3, 7}}});
  // With two cars, three steps show 1, 0 and 1 again, so a model made on every visit would push
  // the child count past 2.
  shop->GarageRight();
  shop->GarageRight();
  shop->GarageRight();
  EXPECT_EQ(root->transform()->childCount(), 2);
  EXPECT_FALSE(shop->carsGarage[0]->activeSelf());
  EXPECT_TRUE(shop->carsGarage[1]->activeSelf());
  EXPECT_FLOAT_EQ(shop->specs[0]->fill->fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(shop->specs[1]->fill->fillAmount(), 0.7f);
}

// Records that make no sense are refused: the car stays closed and nothing can be paid for it.
TEST_F(ShopManagerTest, RefusedRecordsOfferNoWayToPay) {
  struct Bad {
    CarSpec spec;
    const char* why;
  } bad[] = {
      {{PriceType::Coins, -100}, "below zero"},
      {{PriceType::Coins, 100, false, {}, {5, 11}}, "outside 0..10"},
      {{PriceType::Coins, 100, false, {}, {5}}, "1 stats for 2 rows"},
      {{static_cast<PriceType>(42), 100}, "unknown price type"},
      {{PriceType::Coins, 100, false, {shop_test::Skin(PriceType::Coins, 50, "")}}, "no key name"},
  };
  std::vector<CarSpec> specs{{PriceType::Coins, 0, true}};
  for (const Bad& b : bad) specs.push_back(b.spec);
  // 1000 coins cover every price below, so a lack of coins cannot be what stops a purchase.
  SetCoins(1000);
  Build(specs);
  for (size_t i = 1; i < specs.size(); ++i) {
    SCOPED_TRACE(bad[i - 1].why);
    EXPECT_TRUE(log.Contains(bad[i - 1].why));
    EXPECT_TRUE(Lock(static_cast<int>(i)).refused);
    shop->ClickGarageCar(static_cast<int>(i));
    EXPECT_FALSE(BuyShown());
    // Hiding the buy button is not enough: both purchase calls on the lock itself must also
    // refuse.
    Lock(static_cast<int>(i)).TryToBuyByCoins();
    Lock(static_cast<int>(i)).BuyForCoins();
    EXPECT_FALSE(Car(static_cast<int>(i)).isUnlocked);
    EXPECT_EQ(Coins(), 1000);
  }
}

TEST_F(ShopManagerTest, AStoredSelectionNamingNoCarShowsCarZeroAndKeepsTheStore) {
  PlayerPrefs::SetInt("CurrentCar", 17);
  Build({{PriceType::Coins, 0, true}, {PriceType::Coins, 100}});
  EXPECT_EQ(shop->showedCar, 0);
  EXPECT_TRUE(log.Contains("[ShopManager] stored CurrentCar 17 names no car"));
  EXPECT_EQ(Selected(), 0) << "car 0 is open, so showing it selects it";
}

TEST_F(ShopManagerTest, TheArenaShopNeverWritesTheCrashTestSelection) {
  SetCoins(1000);
  Build({{PriceType::Coins, 0, true}, {PriceType::Coins, 100}});
  shop->ClickGarageCar(1);
  buy->OnClick();
  EXPECT_EQ(Selected(), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerCar"));
}

}  // namespace
