#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "game/profile/InGameCurrency.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

struct Label : ICurrencyLabel {
  std::string text;
  void SetText(std::string_view t) override { text = t; }
};

class ShopCurrencyTest : public engine::test::EngineTest {
 protected:
  template <class H>
  H* Make() {
    return engine::GameObject::Create("holder")->AddComponent<H>();
  }
};

TEST_F(ShopCurrencyTest, HoldersDoNotOverwriteEachOther) {
  PlayerPrefs::SetInt("shopcurrency", 100);
  auto* shop = Make<RewardedVideoController>();
  auto* level = Make<InGameCurrency>();
  shop->AddCurrency(50, false);
  level->AddCurrency(20, false);
  level->AddCrystals(3);
  PlayerPrefs::SetInt("shopcurrency", PlayerPrefs::GetInt("shopcurrency") + 5);  // a direct writer
  shop->AddCrystals(1);
  EXPECT_EQ(PlayerPrefs::GetInt("shopcurrency"), 175);
  EXPECT_EQ(PlayerPrefs::GetInt("shopcrystals"), 4);
  EXPECT_TRUE(shop->CanBuy(175));
  EXPECT_FALSE(shop->CanBuy(176));
}

TEST_F(ShopCurrencyTest, NegativeResultsAndRefusedSpends) {
  PlayerPrefs::SetInt("shopcurrency", 200);
  auto* shop = Make<RewardedVideoController>();
  shop->AddCurrency(-500, false);
  EXPECT_EQ(shop->currency, 0);
  EXPECT_TRUE(log.Contains("Почему отрицательное?"));

  PlayerPrefs::SetInt("shopcurrency", 200);
  auto* level = Make<InGameCurrency>();
  level->AddCurrency(-500, false);
  EXPECT_EQ(level->currency, -300);

  PlayerPrefs::SetInt("shopcurrency", 299);
  EXPECT_FALSE(level->SpendCoins(300));
  EXPECT_EQ(PlayerPrefs::GetInt("shopcurrency"), 299);
  EXPECT_TRUE(level->SpendCoins(299));
  EXPECT_EQ(PlayerPrefs::GetInt("shopcurrency"), 0);
  EXPECT_FALSE(shop->SpendCrystals(1));
  EXPECT_EQ(PlayerPrefs::GetInt("shopcrystals"), 0);
}

TEST_F(ShopCurrencyTest, SumsSaturate) {
  PlayerPrefs::SetInt("shopcurrency", INT_MAX - 10);
  PlayerPrefs::SetInt("shopcrystals", INT_MIN + 1);
  auto* level = Make<InGameCurrency>();
  level->AddCurrency(1000, false);
  level->AddCrystals(-5);
  EXPECT_EQ(PlayerPrefs::GetInt("shopcurrency"), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("shopcrystals"), INT_MIN);
  level->AddCurrency(INT_MIN, false);  // |value| does not overflow in the label speed
  EXPECT_EQ(level->currencyUpdateSpeed, 2147483648.f);
}

TEST_F(ShopCurrencyTest, LabelRunsTowardsTheAmount) {
  auto* level = engine::GameObject::Create("holder")->AddComponent<InGameCurrency>();
  Label label;
  level->currencyLabels = {&label};
  level->AddCurrency(50, false);
  EXPECT_EQ(level->currencyUpdateSpeed, 100);
  level->AddCurrency(250, false);
  EXPECT_EQ(level->currencyUpdateSpeed, 250);
  Frames(60);  // one second at 250 per second
  EXPECT_EQ(label.text, "250");
  Frames(30);
  EXPECT_EQ(label.text, "300");
  level->AddCurrency(1500, false);
  Frames(6);  // 1500 behind: 10000 per second
  EXPECT_EQ(label.text, "1300");
  Frames(6);
  EXPECT_EQ(label.text, "1800");
}

}  // namespace
