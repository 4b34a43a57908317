/*
 * Checks that a level's coins pay once per profile and not once per run. The counter gathers the
 * coins beneath it, hides those already collected and keeps one character per coin in the store, 0
 * for waiting and 1 for collected, beside a total. A car driving into a coin pays one crystal and
 * updates the store and the label. Stored values have to be in place before the counter is
 * created.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/modes/PlayerScript.h"
#include "game/modes/coins/CoinManager.h"
#include "game/modes/coins/tmpCoin.h"
#include "game/modes/coins/tmpCoinCounter.h"
#include "game/profile/ShopWallet.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Lays out coins and cars so that a given x decides which coin is touched.
class LevelCoinsTest : public engine::test::EngineTest {
 protected:
  std::string Scene() const { return SceneManager::GetActiveScene().name(); }
  // A level's counter with `n` trigger coins one unit apart along x, at height 1.
  tmpCoinCounter* Level(int n) {
    GameObject* root = GameObject::Create("Coins");
    for (int i = 0; i < n; ++i) {
      GameObject* c = GameObject::Create("Coin", root->transform());
      // Coin i stands at x = 10 * i, so coin 1 is at 10 and coin 2 at 20. With a radius of 0.5, a
      // car over one coin cannot reach its neighbour.
      c->transform()->SetPosition({static_cast<float>(i) * 10.f, 1, 0});
      auto* s = c->AddComponent<SphereCollider>();
      s->SetIsTrigger(true);
      s->SetRadius(0.5f);
      c->AddComponent<tmpCoin>();
    }
    // Added after the coins, as it counts them and writes the stored string while it is being
    // created.
    auto* counter = root->AddComponent<tmpCoinCounter>();
    // The label arrives after the counter's creation, so tests run a frame before they read its
    // text.
    counter->label = GameObject::Create("Label")->AddComponent<Text>();
    return counter;
  }
  // The player's car: a body with two box colliders that both reach a coin at `x` in the same step.
  static GameObject* PlayerCarAt(float x) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({x, 1, 0});
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // The boxes are 0.6 deep, so they span -0.7 to -0.1 and 0.1 to 0.7 along z. A coin reaching
    // 0.5 both ways overlaps both at once.
    for (float dz : {-0.4f, 0.4f}) {
      GameObject* part = GameObject::Create("Part", car->transform());
      part->transform()->SetLocalPosition({0, 0, dz});
      part->AddComponent<BoxCollider>()->SetSize({1, 1, 0.6f});
    }
    car->AddComponent<PlayerScript>();
    return car;
  }
  static void Steps(int n) {
    // Each frame lasts one fixed step, so n frames give the physics n steps.
    for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
};

TEST_F(LevelCoinsTest, ANewLevelStoresItsUncollectedCoinsAtOnce) {
  Level(3);
  EXPECT_EQ(PlayerPrefs::GetString(tmpCoinCounter::CharKey(Scene())), "000");
}

TEST_F(LevelCoinsTest, ACoinTouchedByTwoCollidersInOneStepPaysOneCrystalOnceForTheProfile) {
  int crystals = ShopWallet::Crystals();
  tmpCoinCounter* counter = Level(3);
  Frames(1);
  PlayerCarAt(10.f);  // both colliders over coin 1
  Steps(3);
  EXPECT_EQ(ShopWallet::Crystals(), crystals + 1);
  EXPECT_EQ(counter->collectedNow, 1);
  EXPECT_EQ(counter->label->text(), "1/3");
  EXPECT_EQ(PlayerPrefs::GetString(tmpCoinCounter::CharKey(Scene())), "010");
  EXPECT_EQ(PlayerPrefs::GetInt(tmpCoinCounter::CountKey(Scene())), 1);
  // Calls the counter directly, past the trigger, to show that the guard against paying twice does
  // not depend on the coin being hidden.
  counter->AddCoins(1, 1);  // the same coin again, by any path
  EXPECT_EQ(ShopWallet::Crystals(), crystals + 1);
}

TEST_F(LevelCoinsTest, ACollectedCoinStaysHiddenInLaterRunsAndTheLabelCountsAllRuns) {
  PlayerPrefs::SetString(tmpCoinCounter::CharKey(Scene()), "010");
  // The string marks coin 1 and the total says 1; the two have to agree, as a real earlier run
  // would leave them.
  PlayerPrefs::SetInt(tmpCoinCounter::CountKey(Scene()), 1);
  int crystals = ShopWallet::Crystals();
  tmpCoinCounter* counter = Level(3);
  Frames(1);
  EXPECT_EQ(counter->label->text(), "1/3");
  ASSERT_EQ(counter->coinsTs.size(), 3u);
  EXPECT_FALSE(counter->coinsTs[1]->gameObject()->activeSelf());
  EXPECT_TRUE(counter->coinsTs[0]->gameObject()->activeSelf());
  PlayerCarAt(10.f);  // where the hidden coin stands
  Steps(3);
  EXPECT_EQ(ShopWallet::Crystals(), crystals);
  // The first car stays at 10. This second one reaches coin 2, turning "010" into "011" and the
  // label into 2/3.
  PlayerCarAt(20.f);
  Steps(3);
  EXPECT_EQ(ShopWallet::Crystals(), crystals + 1);
  EXPECT_EQ(counter->label->text(), "2/3");
  EXPECT_EQ(PlayerPrefs::GetString(tmpCoinCounter::CharKey(Scene())), "011");
}

TEST_F(LevelCoinsTest, ADamagedOrShortStoredStringLosesNoCollectedCoin) {
  PlayerPrefs::SetString(tmpCoinCounter::CharKey(Scene()), "1x");
  tmpCoinCounter* counter = Level(4);
  // The 1 is kept, the unreadable x becomes 0, and two more zeros fill the string up to four
  // coins.
  EXPECT_EQ(PlayerPrefs::GetString(tmpCoinCounter::CharKey(Scene())), "1000");
  EXPECT_FALSE(counter->coinsTs[0]->gameObject()->activeSelf());
  EXPECT_TRUE(log.Contains("[tmpCoinCounter]"));
}

TEST_F(LevelCoinsTest, InDerbyTheLevelCoinsAndTheOlderHolderAreHidden) {
  // Set before the level is built, because the counter is expected to be hidden straight after its
  // creation.
  PlayerPrefs::SetInt("IsDerby", 1);
  tmpCoinCounter* counter = Level(2);
  EXPECT_FALSE(counter->gameObject()->activeSelf());
  GameObject* old = GameObject::Create("OldCoins");
  // Twelve, so that removing ten leaves two and the count can be told from an emptied list.
  for (int i = 0; i < 12; ++i) GameObject::Create("Coin", old->transform())->AddComponent<Coin>();
  auto* holder = old->AddComponent<CoinManager>();
  EXPECT_FALSE(old->activeSelf()) << "the older holder is inert from its creation";
  EXPECT_EQ(holder->coins.size(), 2u) << "ten of its coins removed";
}

}  // namespace
