/*
 * Checks what opening a loot box costs and which car it gives. Each test sets the coins, builds a
 * shop of six cars with a box beside it, calls TryOpen and compares the coins, the open cars and
 * the stored number of opened boxes. That stored number decides the price of the next box and
 * whether the fixed first car is due, so it carries over from one box to the next.
 */
#include <gtest/gtest.h>

#include "game/garage/arenashop/LootBoxManager.h"
#include "tests/game/garage/ShopFixture.h"

using engine::PlayerPrefs;

namespace {

class LootBoxTest : public shop_test::ShopTest {
 protected:
  // Car 0 open; cars 1 to 4 only from a box; car 5 bought with coins.
  LootBoxManager* Box(std::vector<int> prices, int firstCar = 5) {
    Build({{PriceType::Coins, 0, true}, {PriceType::Lootbox, 0}, {PriceType::Lootbox, 0}, {PriceType::Lootbox, 0},
           {PriceType::Lootbox, 0}, {PriceType::Coins, 900}});
    auto* go = engine::GameObject::Create("LootBox");
    // Inactive until its prices, first car and car objects are set, because the box reads them
    // when it wakes.
    go->SetActive(false);
    auto* box = go->AddComponent<LootBoxManager>();
    box->prices = std::move(prices);
    box->firstCarIndex = firstCar;
    lock = engine::GameObject::Create("Empty");
    box->availableLock = lock;
    // One display object per shop car, in the same order, so that a car's index is valid in both
    // lists.
    for (int i = 0; i < shop->CarCount(); ++i) {
      auto* shown = engine::GameObject::Create("Won" + std::to_string(i));
      shown->SetActive(false);
      box->cars.emplace_back(shown);
    }
    go->SetActive(true);
    engine::Loop::StepFrame(1.f / 60.f);
    return box;
  }
  int OpenCount() const {
    int n = 0;
    for (int i = 0; i < shop->CarCount(); ++i) n += shop->IsCarOpen(i);
    return n;
  }
  engine::Ref<engine::GameObject> lock;
};

// Past the end of the list the last price repeats: 100, 200, 300, 300 takes 10000 down to 9100.
// Car 5 comes first although it has a coin price; the next three come from cars 1 to 4. With car 0
// that makes five open cars and leaves one for the box.
TEST_F(LootBoxTest, TheFirstBoxGivesItsFirstCarAndEachBoxIsChargedOnce) {
  SetCoins(10000);
  LootBoxManager* box = Box({100, 200, 300});
  const int costs[] = {100, 200, 300, 300};
  int coins = 10000;
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(box->price, costs[n]);
    box->TryOpen();
    coins -= costs[n];
    EXPECT_EQ(Coins(), coins) << "box " << n + 1;
    EXPECT_EQ(Selected(), box->currentCar) << "the won car becomes the selected car";
    if (n == 0) EXPECT_EQ(box->currentCar, 5) << "the first box gives its fixed car, whatever its price type";
    else EXPECT_TRUE(Car(box->currentCar).myLockItem->lockType == PriceType::Lootbox);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("LootboxOpened", 0), 4);
  EXPECT_EQ(CountOf("Open_Box_1"), 1);
  EXPECT_EQ(OpenCount(), 5);
  EXPECT_EQ(box->available, 1);
}

// The fixed first car is now itself a box car, so four boxes use up cars 1 to 4. The fifth try
// finds none and costs nothing.
TEST_F(LootBoxTest, WhenTheLastCarIsWonTheCountShowsZeroAndNothingMoreIsCharged) {
  SetCoins(10000);
  LootBoxManager* box = Box({100}, 1);
  for (int n = 0; n < 4; ++n) box->TryOpen();
  EXPECT_EQ(box->available, 0);
  EXPECT_TRUE(lock->activeSelf());
  box->TryOpen();
  EXPECT_EQ(Coins(), 10000 - 4 * 100);
  EXPECT_EQ(PlayerPrefs::GetInt("LootboxOpened", 0), 4);
}

TEST_F(LootBoxTest, ShortOfCoinsOrWithAFirstCarOutOfRangeNothingIsSpentOrGiven) {
  struct Case {
    int coins;
    int firstCar;
    const char* log;
  } cases[] = {{99, 5, "нет денег"}, {1000, 40, "ТАЧКИ КОНЧИЛИСЬ"}, {1000, -1, "ТАЧКИ КОНЧИЛИСЬ"}};
  for (const Case& c : cases) {
    SetCoins(c.coins);
    // Puts each round back at the first box, the one for which firstCar matters.
    PlayerPrefs::DeleteKey("LootboxOpened");
    LootBoxManager* box = Box({100}, c.firstCar);
    // Counted before the try, so the check holds whatever is already open.
    const int open = OpenCount();
    box->TryOpen();
    EXPECT_EQ(Coins(), c.coins) << c.log;
    EXPECT_EQ(OpenCount(), open);
    EXPECT_TRUE(log.Contains(c.log));
    EXPECT_EQ(PlayerPrefs::GetInt("LootboxOpened", 0), 0);
  }
}

// One bad entry rejects the whole list: even the first box, with its valid price of 100, is not
// sold. Car 0 remains the single open car.
TEST_F(LootBoxTest, APriceListWithANegativePriceOffersNoBox) {
  SetCoins(1000);
  LootBoxManager* box = Box({100, -50});
  box->TryOpen();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_TRUE(log.Contains("[LootBoxManager] a price below zero"));
}

}  // namespace
