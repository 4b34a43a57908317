// The career's two trial series (locks by the series' stars, the stars drawn, the session a trial
// starts with), the series pages' one-by-one appearance, and the map page's figures, quest and maps.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/media/Device.h"
#include "engine/services/CrossPromotion.h"
#include "game/garage/crashgarage/career/MapPages.h"
#include "game/garage/crashgarage/career/TrialItems.h"
#include "tests/game/garage/CareerFixture.h"

namespace {

using engine::GameObject;

// Makes the button prefab for either series. Each instance gets its own sprites, texts and lock,
// so a star has to be compared with the StarOn of its own item.
template <class Item>
std::shared_ptr<engine::Prefab> TrialButton() {
  return std::make_shared<engine::Prefab>("Trial", [](GameObject& root) {
    root.AddComponent<engine::Image>();
    auto* button = root.AddComponent<engine::Button>();
    auto* item = root.AddComponent<Item>();
    // Pressing the button and calling StartMission reach the same code, but a direct call does not
    // pass through the button's enabled state.
    button->onClick.AddListener(item, [item] { item->StartMission(); });
    item->StarOn = engine::Sprite::Create("StarOn");
    item->StarOff = engine::Sprite::Create("StarOff");
    item->TrialIdText = GameObject::Create("Number", root.transform())->AddComponent<engine::Text>();
    item->Star1 = GameObject::Create("Star1", root.transform())->AddComponent<engine::Image>();
    item->Star2 = GameObject::Create("Star2", root.transform())->AddComponent<engine::Image>();
    item->Star3 = GameObject::Create("Star3", root.transform())->AddComponent<engine::Image>();
    item->LockItem = GameObject::Create("Lock", root.transform());
    // The text with the needed stars hangs under the lock object, so it is hidden along with the
    // lock.
    GameObject* needs = GameObject::Create("Stars", item->LockItem->transform());
    item->LockStarsValue = needs->AddComponent<engine::Text>();
  });
}

class CareerTest : public garage_test::Career {
 protected:
  // Builds a page of either series and switches it on last, so the prefab, content and preview are
  // set when it wakes. The trial buttons exist as soon as this returns, without a frame being run.
  // Stars that should decide the locks must be stored before the call.
  template <class Page, class Item>
  Page* MakePage() {
    GameObject* g = engine::CreateUiObject("Page");
    g->SetActive(false);
    auto* page = g->AddComponent<Page>();
    page->TrialsPrefab = TrialButton<Item>();
    page->Content = engine::CreateUiObject("Content", g->transform())->transform();
    page->SeriePreview = engine::RectOf(engine::CreateUiObject("Preview", g->transform()));
    g->SetActive(true);
    return page;
  }
  template <class Item>
  static Item* ItemAt(SerieTrialsPage* page, size_t i) {
    // at() throws on a bad index, so a page with too few buttons fails the test instead of reading
    // past the end.
    return page->TrialsItems.at(i)->template GetComponent<Item>();
  }
  // Shows every button and lets their first frame run.
  static void ShowAll(SerieTrialsPage* page) {
    // Half a second before the first button, 0.05 s for each one and 0.2 s to spare: 1.45 s for
    // the 15 derby trials, 3.25 s for the 51 of the crash arena. If the page's pace changes, this
    // sum has to follow.
    engine::Loop::RunFor(0.5f + 0.05f * static_cast<float>(page->TrialsItems.size()) + 0.2f);
  }
  // A star counts only if its object is on and it carries the item's own lit sprite, so hidden
  // stars and unlit ones both count as none.
  static int StarsOn(AbstractTrialItem* item) {
    int n = 0;
    for (auto* s : {item->Star1.get(), item->Star2.get(), item->Star3.get()}) {
      n += s->gameObject()->activeSelf() && s->sprite == item->StarOn;
    }
    return n;
  }
  static bool Locked(AbstractTrialItem* item) { return item->LockItem->activeSelf(); }
};

// One row of stored stars and the locks they should give. Trials beyond the end of stored have no
// stars.
struct DerbyStars {
  const char* what;
  std::vector<int> stored;   // stars of derby trials 0, 1, 2 ...
  std::vector<bool> locked;  // trials 0, 1, 2
  // The text on the third trial's lock, empty when that trial is open.
  const char* trial3Needs;
};
// googletest finds this by its argument type and prints the row's description instead of its raw
// bytes.
void PrintTo(const DerbyStars& c, std::ostream* os) { *os << c.what; }

class DerbyLocks : public CareerTest, public ::testing::WithParamInterface<DerbyStars> {};

TEST_P(DerbyLocks, ATrialOpensWithTheSeriesStarsOrItsOwn) {
  const DerbyStars& c = GetParam();
  // The stars go in before the page is made, because the page works out its locks from them.
  for (size_t i = 0; i < c.stored.size(); ++i) GameData::SetDerbyTrialStarsCount(static_cast<int>(i), c.stored[i]);
  auto* page = MakePage<DerbySerieTrialsPage, DerbyTrialItem>();
  ASSERT_EQ(page->TrialsItems.size(), 15u);
  ShowAll(page);
  for (size_t i = 0; i < c.locked.size(); ++i) {
    auto* item = ItemAt<DerbyTrialItem>(page, i);
    EXPECT_EQ(Locked(item), c.locked[i]) << "trial " << i + 1;
    // A locked button is disabled as well as covered, so lock and button must agree.
    EXPECT_EQ(item->GetComponent<engine::Button>()->enabled(), !c.locked[i]);
    // GameData hands back the stored 99 unchanged, so the expected value is capped at 3 here. A
    // locked trial shows no lit star.
    EXPECT_EQ(StarsOn(item), c.locked[i] ? 0 : std::min(3, GameData::GetDerbyTrialStarsCount(static_cast<int>(i))));
    EXPECT_EQ(item->TrialIdText->text(), std::to_string(i + 1));
  }
  EXPECT_EQ(ItemAt<DerbyTrialItem>(page, 2)->LockStarsValue->text(), c.trial3Needs);
}

// A derby trial asks for three stars per trial before it: 3 for the second, 6 for the third. Three
// stars in the first therefore open the second and leave the third shut. Test names may hold only
// letters, digits and underscores, so "a fresh profile" becomes "a_fresh_profile".
INSTANTIATE_TEST_SUITE_P(
    Career, DerbyLocks,
    ::testing::Values(DerbyStars{"a fresh profile", {}, {false, true, true}, "6"},
                      DerbyStars{"three stars in the first", {3}, {false, false, true}, "6"},
                      // Trial 3 has a star of its own: open, though the series holds only 2 of its 6.
                      DerbyStars{"a trial with its own stars", {1, 0, 1}, {false, true, false}, ""},
                      // A damaged store counts 3, not 99, so the series stays shut from trial 3 on.
                      DerbyStars{"a stored count out of range", {99}, {false, false, true}, "6"}),
    [](const auto& row) {
      std::string n = row.param.what;
      // The cast matters because isalnum is undefined for negative char values.
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST_F(CareerTest, AStoredStarCountOutOfRangeIsLogged) {
  GameData::SetDerbyTrialStarsCount(0, 99);
  // Building the page is enough to log the bad count; no button has to be shown or pressed.
  MakePage<DerbySerieTrialsPage, DerbyTrialItem>();
  EXPECT_TRUE(log.Contains("[AbstractTrialItem] stored stars 99 of derby trial 0 are outside 0..3"));
}

TEST_F(CareerTest, CrashArenaTrialsStartAtOneAndNeedTwoStarsEach) {
  auto* page = MakePage<CrashArenaSerieTrialsPage, NEWFREEMODETrialItem>();
  // Trials here carry numbers 1 to 51, where the derby series counts its own from 0.
  ASSERT_EQ(page->TrialsItems.size(), 51u);
  ShowAll(page);
  EXPECT_FALSE(Locked(ItemAt<NEWFREEMODETrialItem>(page, 0)));
  EXPECT_EQ(ItemAt<NEWFREEMODETrialItem>(page, 0)->TrialIdText->text(), "1");
  EXPECT_TRUE(Locked(ItemAt<NEWFREEMODETrialItem>(page, 1)));
  EXPECT_EQ(ItemAt<NEWFREEMODETrialItem>(page, 1)->LockStarsValue->text(), "2");
  // Two stars for each of the 50 trials before it: 50 x 2 = 100.
  EXPECT_EQ(ItemAt<NEWFREEMODETrialItem>(page, 50)->LockStarsValue->text(), "100");
}

TEST_F(CareerTest, ButtonsAppearOneByOneInRealTimeEachTimeThePageOpens) {
  auto* page = MakePage<DerbySerieTrialsPage, DerbyTrialItem>();
  // The second pass shows that reopening the page puts the preview back at its start and hides the
  // buttons again.
  for (int opening = 0; opening < 2; ++opening) {
    // On scaled time the half second before the first button would last 2.5 s, and the check after
    // 0.55 s would fail.
    engine::Time::SetTimeScale(0.2f);  // slow motion does not slow the page
    EXPECT_EQ(page->SeriePreview->anchoredPosition(), page->seriesStartPosition);
    engine::Loop::RunFor(0.45f);
    EXPECT_FALSE(page->TrialsItems[0]->activeSelf());
    // At 0.55 s in all, the first button is on, and the third, due about 0.05 s per button later,
    // is not yet.
    engine::Loop::RunFor(0.1f);
    EXPECT_TRUE(page->TrialsItems[0]->activeSelf());
    EXPECT_FALSE(page->TrialsItems[2]->activeSelf());
    // Normal speed again before the rest is run out; the next pass slows time down anew.
    engine::Time::SetTimeScale(1.f);
    ShowAll(page);
    EXPECT_TRUE(page->TrialsItems[14]->activeSelf());
    EXPECT_NEAR(page->SeriePreview->anchoredPosition().x, page->seriesEndPosition.x, 1e-3f);
    page->gameObject()->SetActive(false);
    EXPECT_FALSE(page->TrialsItems[0]->activeSelf()) << "switched off with the page, to appear again";
    page->gameObject()->SetActive(true);
  }
}

TEST_F(CareerTest, ADerbyTrialWritesTheSessionAndLoadsItsMap) {
  auto* page = MakePage<DerbySerieTrialsPage, DerbyTrialItem>();
  ShowAll(page);
  // Three stars already earned do not keep a trial from being played again.
  GameData::SetDerbyTrialStarsCount(0, 3);
  auto* first = ItemAt<DerbyTrialItem>(page, 0);
  first->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(session->IsStartDerbyTrial);
  EXPECT_EQ(session->DerbyTrial2StartIndex, 0);
  // Event names count trials from 1, so index 0 of the derby series, which is series 2, logs as
  // 2_1.
  EXPECT_EQ(Logged("task_career_2_1"), 1);
  EXPECT_EQ(GameData::CurrentMissionEndAnalyticsEvent(), "task_career_end_2_1");
  // The scene load is only requested by the press, so it needs time before the active scene can be
  // checked.
  Settle();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "DerbyArena1");
}

TEST_F(CareerTest, ALockedTrialStartsNothing) {
  auto* page = MakePage<DerbySerieTrialsPage, DerbyTrialItem>();
  ShowAll(page);
  // Called directly, because a press would show only that the button is disabled. StartMission has
  // to refuse a locked trial by itself.
  ItemAt<DerbyTrialItem>(page, 1)->StartMission();
  EXPECT_FALSE(session->IsStartDerbyTrial);
  EXPECT_EQ(Logged("task_career_2_2"), 0);
}

TEST_F(CareerTest, ACrashArenaTrialStartsItsMissionOnTheFreeMap) {
  auto* page = MakePage<CrashArenaSerieTrialsPage, NEWFREEMODETrialItem>();
  ShowAll(page);
  // Set beforehand, so that a trial which cleared the flag would be caught.
  session->IsStartDerbyTrial = true;
  ItemAt<NEWFREEMODETrialItem>(page, 0)->StartMission();
  EXPECT_TRUE(session->StartMission);
  // The mission number is the trial's own, counted from 1, unlike the derby index that starts at
  // 0.
  EXPECT_EQ(session->Mission2Start, 1);
  EXPECT_TRUE(session->IsStartDerbyTrial) << "the other series' flag is left as it was";
  EXPECT_EQ(Logged("task_career_1_1"), 1);
  EXPECT_EQ(GameData::CurrentMissionEndAnalyticsEvent(), "task_career_end_1_1");
  Settle();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "NEWFREEMODE");
}

TEST_F(CareerTest, ADerbyTrialWithoutItsRecordLoadsNothingAndSaysSo) {
  // The page still makes its buttons without any records; the missing one is noticed only when a
  // trial starts.
  session->derbyTrialDatas.clear();
  auto* page = MakePage<DerbySerieTrialsPage, DerbyTrialItem>();
  ShowAll(page);
  const std::string before = engine::SceneManager::GetActiveScene().name();
  ItemAt<DerbyTrialItem>(page, 0)->StartMission();
  // Gives a wrongly requested load the time to finish, so that the unchanged scene name below
  // means something.
  Settle();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), before);
  EXPECT_TRUE(log.Contains("[DerbyTrialItem] no derby trial record 0 of 0"));
}

// Map page ------------------------------------------------------------------------------------------

class MapPage : public garage_test::Career {
 protected:
  // Builds a fresh map page over the current profile, so calling it again stands for opening the
  // page another time. The object stays off until its texts are set, and one frame runs before the
  // page is returned. Whatever the figures should show has to be stored before the call.
  MapChoosePage* Make() {
    GameObject* g = GameObject::Create("Map");
    g->SetActive(false);
    auto* map = g->AddComponent<MapChoosePage>();
    auto text = [g](const char* name) { return GameObject::Create(name, g->transform())->AddComponent<engine::Text>(); };
    map->MainPageTrialsCompletedMainPageText = text("Completed");
    map->MainPageTrialsTotalMainPageText = text("Total");
    map->MainPageCurrentStarsCount = text("Stars");
    map->MainPageTotalStarsCount = text("AllStars");
    map->DerbySerieCompletedPercentText = text("DerbyPercent");
    map->CrashArenaSeriesPageTrialsCompletedPercentText = text("ArenaPercent");
    map->NEWFREEMODESeriePageTotalStarsCount = text("ArenaAllStars");
    map->DerbySeriesPageCurrentTrialsCount = text("DerbyDone");
    map->CrashArenasTotalCollectedCoinsCountText = text("Coins");
    map->CrashArenasTotalAvailableCoinsCountText = text("AllCoins");
    g->SetActive(true);
    Frames(1);
    return map;
  }
};

TEST_F(MapPage, FiguresSumBothSeriesAndTruncateThePercent) {
  // Seven derby stars over three trials and two crash arena stars on one trial give 9 stars and 4
  // completed trials. One star is enough for a trial to count as completed.
  GameData::SetDerbyTrialStarsCount(0, 3);
  GameData::SetDerbyTrialStarsCount(1, 3);
  GameData::SetDerbyTrialStarsCount(4, 1);
  GameData::SetTrialStarsCount(1, 2);
  engine::PlayerPrefs::SetInt("coins_collected_on_map_NEWFREEMODE", 17);
  engine::PlayerPrefs::SetInt("coins_collected_on_map_CRASHARENA1", 3);
  engine::PlayerPrefs::SetInt("coins_collected_on_map_FREEMODE", 50);  // not a coin map of the page
  MapChoosePage* map = Make();
  EXPECT_EQ(map->MainPageTrialsCompletedMainPageText->text(), "4");
  // 15 derby trials and 51 crash arena trials; at three stars each they make the 198 below.
  EXPECT_EQ(map->MainPageTrialsTotalMainPageText->text(), "/66");
  EXPECT_EQ(map->MainPageCurrentStarsCount->text(), "9");
  EXPECT_EQ(map->MainPageTotalStarsCount->text(), "/198");
  EXPECT_EQ(map->DerbySerieCompletedPercentText->text(), "15%") << "7 x 100 / 45 = 15.5, truncated";
  // 2 x 100 / 153 is 1.3, truncated to 1.
  EXPECT_EQ(map->CrashArenaSeriesPageTrialsCompletedPercentText->text(), "1%");
  EXPECT_EQ(map->NEWFREEMODESeriePageTotalStarsCount->text(), "/ 153");
  EXPECT_EQ(map->DerbySeriesPageCurrentTrialsCount->text(), "3");
  // 17 + 3, without the 50 stored for FREEMODE.
  EXPECT_EQ(map->CrashArenasTotalCollectedCoinsCountText->text(), "20");
  EXPECT_EQ(map->CrashArenasTotalAvailableCoinsCountText->text(), "/599");
}

TEST_F(MapPage, TheCrashPointsQuestPaysOnceFromItsTarget) {
  GameData::SetMoney(100);
  // One point below the target, so this opening must pay nothing and leave the quest open.
  GameData::SetTotalCrashScore(49999);
  Make();
  EXPECT_FLOAT_EQ(GameData::Money(), 100.f);
  EXPECT_FALSE(GameData::IsCrashPointsQuestCompleted());

  GameData::SetTotalCrashScore(50000);
  // Read after the new score is set, so a difference later comes from the page saving and not from
  // this setter.
  const std::string record = engine::PlayerPrefs::GetString("SavedValues");
  Make();
  // The 100 already held plus a reward of 50000.
  EXPECT_FLOAT_EQ(GameData::Money(), 50100.f);
  EXPECT_TRUE(GameData::IsCrashPointsQuestCompleted());
  EXPECT_EQ(ShownMoney(), "50100") << "the top bar follows the money";
  EXPECT_NE(engine::PlayerPrefs::GetString("SavedValues"), record) << "saved";

  GameData::SetTotalCrashScore(90000);
  // The score is far above the target again, and only the completed mark in the profile stops a
  // second payment.
  Make();
  EXPECT_FLOAT_EQ(GameData::Money(), 50100.f) << "once per profile";
}

// One map with its stored figures and the texts and bar its button should show for them.
struct MapCase {
  const char* map;
  int collected;
  float jump, speed;
  const char* total;
  float bar;
  const char *jumpText, *speedText;
};
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.map; }

class MapButtons : public garage_test::Career, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapButtons, ShowTheMapsCoinsAndBests) {
  const MapCase& c = GetParam();
  // Coins and bests are stored per map, with the map's name at the end of each key, and must be
  // there before the button wakes.
  engine::PlayerPrefs::SetInt(std::string("coins_collected_on_map_") + c.map, c.collected);
  engine::PlayerPrefs::SetFloat(std::string("_best_jump_on_map_") + c.map, c.jump);
  engine::PlayerPrefs::SetFloat(std::string("_best_launchspeed_on_map_") + c.map, c.speed);
  GameObject* g = GameObject::Create(c.map);
  // Off until the name and views are set, since the name decides which stored values the button
  // reads.
  g->SetActive(false);
  auto* item = g->AddComponent<OpenMapItem>();
  item->MapName = c.map;
  item->CurrentCoinsCollectedText = GameObject::Create("Collected")->AddComponent<engine::Text>();
  item->TotalCoinsText = GameObject::Create("Total")->AddComponent<engine::Text>();
  item->bestJumpDistanceText = GameObject::Create("Jump")->AddComponent<engine::Text>();
  item->bestLaunchSpeedText = GameObject::Create("Speed")->AddComponent<engine::Text>();
  item->coinsBar = engine::CreateUiObject("Bar")->AddComponent<engine::Slider>();
  g->SetActive(true);
  Frames(1);
  EXPECT_EQ(item->CurrentCoinsCollectedText->text(), std::to_string(c.collected));
  EXPECT_EQ(item->TotalCoinsText->text(), c.total);
  // The bar is the share collected: 55 / 275 = 0.2. A map without coins has to give 0 and not a
  // division by zero.
  EXPECT_NEAR(item->coinsBar->value(), c.bar, 1e-4f);
  EXPECT_EQ(item->bestJumpDistanceText->text(), c.jumpText);
  EXPECT_EQ(item->bestLaunchSpeedText->text(), c.speedText);
}

// Bests are rounded to whole numbers, 41.6 to 42 and 87.2 to 87. The city row holds 4 coins on a
// map whose total is 0, and its bar still stays empty. The map names are already valid test names,
// so they are used as they are.
INSTANTIATE_TEST_SUITE_P(Career, MapButtons,
                         ::testing::Values(MapCase{"NEWFREEMODE", 55, 0, 0, "/275", 0.2f, "0 M", "0 km/h"},
                                           // No coins: an empty bar.
                                           MapCase{"RampJump1", 0, 41.6f, 87.2f, "/0", 0.f, "42 M", "87 km/h"},
                                           MapCase{"city", 4, 0, 0, "/0", 0.f, "0 M", "0 km/h"}),
                         [](const auto& row) { return std::string(row.param.map); });

TEST_F(MapPage, AMapButtonLoadsAPlainMap) {
  // Both flags stand for what an earlier trial left behind. A plain map clears them, or it would
  // open with that trial's session; a crash arena trial, by contrast, leaves the derby flag alone.
  session->StartMission = true;
  session->IsStartDerbyTrial = true;
  auto* item = GameObject::Create("Map")->AddComponent<OpenMapItem>();
  item->MapName = "RampJump1";
  item->LoadMap();
  EXPECT_FALSE(session->StartMission);
  EXPECT_FALSE(session->IsStartDerbyTrial);
  Settle();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "RampJump1");
}

}  // namespace

namespace {

// One set of promotion settings and the page it should open; a null opened means that nothing may
// open and that the page logs it.
struct PromoCase {
  const char* what;
  const char* appId;  // none: no settings at all
  const char* opened;
};
void PrintTo(const PromoCase& c, std::ostream* os) { *os << c.what; }

class PromotedApp : public garage_test::Career, public ::testing::WithParamInterface<PromoCase> {};

TEST_P(PromotedApp, OpensItsStorePageFromOurHostOnly) {
  const PromoCase& c = GetParam();
  // With no id, no record is registered, and the page has to cope with missing settings.
  if (c.appId) {
    std::string id = c.appId;
    // The lambda keeps its own copy of the id, because it can run after the local string is gone.
    engine::Resources::RegisterRecord<engine::CrossPromoSettingsData>(engine::CrossPromotion::kSettingsPath, [id] {
      auto data = std::make_shared<engine::CrossPromoSettingsData>();
      data->apps.push_back({"Other game", id, "Promo"});
      return data;
    });
  }
  const auto& urls = engine::AppInfo::openedUrls();
  // The list of opened pages may already hold entries, so only those added after this point are
  // compared. urls is a reference and sees the list grow.
  const size_t before = urls.size();
  // The page gets no texts here, so opening the link must not depend on them.
  engine::GameObject::Create("Map")->AddComponent<MapChoosePage>()->OpenCrossPromoAppPage();
  const std::vector<std::string> opened(urls.begin() + static_cast<long>(before), urls.end());
  if (c.opened) {
    EXPECT_EQ(opened, std::vector<std::string>{c.opened});
  } else {
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("[MapChoosePage]"));
  }
}

// In the second row the ampersand would start another query parameter. The id is refused as a
// whole, neither escaped nor cut down to its valid beginning.
INSTANTIATE_TEST_SUITE_P(
    Career, PromotedApp,
    ::testing::Values(PromoCase{"a plain id", "com.studio.other", "https://play.google.com/store/apps/details?id=com.studio.other"},
                      PromoCase{"an id that would add to the link", "com.studio.other&referrer=x", nullptr},
                      PromoCase{"no settings", nullptr, nullptr}),
    [](const auto& row) {
      std::string n = row.param.what;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

}  // namespace
