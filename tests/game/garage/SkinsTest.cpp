#include <gtest/gtest.h>

#include "game/garage/arenashop/ShopRewards.h"
#include "game/services/AdsLocker.h"
#include "tests/game/garage/ShopFixture.h"

using engine::PlayerPrefs;
using shop_test::Skin;

namespace {

const engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

class SkinsTest : public shop_test::ShopTest {
 protected:
  // Car 0 open with four skins (free, coins 100, one video, 5 kills); car 1 closed.
  void Shop() {
    Build({{PriceType::Coins, 0, true,
            {Skin(PriceType::Coins, 0, "s0"), Skin(PriceType::Coins, 100, "s1", kRed), Skin(PriceType::Ads, 1, "s2", kBlue),
             Skin(PriceType::Stars, 5, "s3", kGreen)}},
           {PriceType::Coins, 100, false, {Skin(PriceType::Coins, 0, "t0")}}});
  }
};

TEST_F(SkinsTest, TheFreeSkinIsOpenAndStoredAndTheCountStartsAtOne) {
  Shop();
  EXPECT_EQ(shop->skinName->text(), "Skin 0");
  EXPECT_TRUE(shop->isCurrentSkinUnlock);
  EXPECT_EQ(PlayerPrefs::GetInt("Car0_Skin", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalSkins0", 1), 1);
}

TEST_F(SkinsTest, BrowsingWrapsPaintsTheModelAndKeepsTheLastOpenSkin) {
  Shop();
  shop->SkinDown();
  EXPECT_EQ(shop->currentSkin, 3);
  EXPECT_EQ(ModelPaint(0), kGreen) << "a locked skin is shown on the model too";
  EXPECT_TRUE(shop->btnSkinKills->activeSelf());
  shop->SkinUp();
  shop->SkinUp();
  EXPECT_EQ(shop->currentSkin, 1);
  EXPECT_TRUE(shop->btnSkinSilver->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("Car0_Skin", -1), 0) << "a locked skin is not the car's skin";
}

TEST_F(SkinsTest, ASkinBoughtBecomesTheCarsSkinAndBuyingTheLastLogsAllOnce) {
  SetCoins(150);
  PlayerPrefs::SetInt(ShopRewards::kKillCountKey, 0);
  engine::GameObject::Create("Locker")->AddComponent<AdsLocker>()->isFreeAds = true;
  Shop();
  shop->SkinUp();
  shop->BtnSkinBuySilver();
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("Car0_Skin", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalSkins0", -1), 2);
  shop->BtnSkinBuySilver();  // owned now: nothing more is charged
  EXPECT_EQ(Coins(), 50);
  shop->SkinUp();
  shop->BtnSkinBuyAds();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalSkins0", -1), 3);
  PlayerPrefs::SetInt(ShopRewards::kKillCountKey, 5);
  shop->SkinUp();  // the kill-priced skin opens the moment it is shown
  EXPECT_EQ(PlayerPrefs::GetInt("Car0_Skin", -1), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalSkins0", -1), 4);
  EXPECT_EQ(CountOf("car0_Skin_All"), 1);
  EXPECT_EQ(ModelPaint(0), kGreen);
}

TEST_F(SkinsTest, ShortOfCoinsASkinStaysLocked) {
  SetCoins(99);
  Shop();
  shop->SkinUp();
  shop->BtnSkinBuySilver();
  EXPECT_EQ(Coins(), 99);
  EXPECT_EQ(PlayerPrefs::GetInt("s1", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Car0_Skin", -1), 0);
}

// The video pays for the skin it was asked for, not whichever one is shown when it ends.
TEST_F(SkinsTest, AVideoOpensTheSkinItWasAskedForOnly) {
  Shop();
  shop->SkinUp();
  shop->SkinUp();
  engine::GameObject::Create("Locker")->AddComponent<AdsLocker>();
  AdsManager::OnRewardedVideoShown.Clear();
  // No video is loaded here: subscribe as the guard would, then pay as the facade does.
  shop->BtnSkinBuyAds();
  EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty()) << "no video, no subscription";
  AdsLocker::Instance->isFreeAds = true;
  shop->SkinDown();  // now on skin 1
  shop->SkinUp();    // back on skin 2, asked for with the free switch
  shop->BtnSkinBuyAds();
  EXPECT_EQ(PlayerPrefs::GetInt("s2", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("s1", 0), 0);
  EXPECT_EQ(CountOf("AD_s2"), 1);
}

TEST_F(SkinsTest, AClosedCarShowsNoSkinControlsAndACorruptSkinIndexShowsSkinZero) {
  PlayerPrefs::SetInt("Car0_Skin", 9);
  Shop();
  EXPECT_EQ(shop->currentSkin, 0);
  EXPECT_TRUE(log.Contains("has no skin 9"));
  shop->GarageRight();
  EXPECT_FALSE(shop->skinGroup->activeSelf());
}

}  // namespace
