#include "game/profile/oddscripts/GameData.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/locale/Localization.h"
#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "engine/vehicle/CarSettings.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/GameServices.h"
#include "engine/services/RecordCodec.h"
#include "game/profile/ProfileBridges.h"
#include "game/profile/oddscripts/GameConstants.h"
#include <cfloat>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <limits>
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/Analytics.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

class GameDataTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Achievements::ResetForTests();
    engine::DailyRewardCalendar::ResetForTests();
    engine::RemoteSwitches::ResetForTests();
    engine::Localization::ResetForTests();
    ProfileBridges::ResetForTests();
    engine::CarSettings::ResetForTests();
    engine::AnalyticsSdk::ResetForTests();
    engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    GameData::savedValues = SavedValues();
    newCars.carsWithOpenStatusList = {{"NewOne", true}, {"KNIGHT", false}, {"NewTwo", false}};
  }

  // A profile object as the first scene holds it, created and started.
  void StartProfile(const NewCarsAddData* cars) {
    auto* go = engine::GameObject::Create("GameData");
    auto* gd = go->AddComponent<GameData>();
    gd->_newCarsAddDatas = cars;
    Frames(1);
  }

  std::string StoredName() {
    auto r = engine::DecodeRecord(PlayerPrefs::GetString("SavedValues"));
    return r.root ? std::get<std::string>(r.root->Find("PlayerName")->value) : "<unreadable>";
  }

  NewCarsAddData newCars;
  static std::vector<std::string> events() { return engine::AnalyticsSdk::LoggedNames(); }
};

TEST_F(GameDataTest, FreshInstallMigratesThenMergesNewCars) {
  StartProfile(&newCars);
  EXPECT_EQ(PlayerPrefs::GetInt("RestoreLegacySaves"), 1);
  const auto& v = GameData::savedValues;
  ASSERT_EQ(v.PlayerName.rfind("Player", 0), 0u);
  int number = std::stoi(v.PlayerName.substr(6));
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 99998);
  EXPECT_EQ(v.PlayerHome, "home_usa");
  EXPECT_EQ(v.Money, 0);
  EXPECT_EQ(v.TotalExp, 0);
  ASSERT_EQ(v.savedCars.size(), 33u);  // 31 table cars and the two new ones
  EXPECT_EQ(v.savedCars[31], (SavedValues::SavedCar{"NewOne", true}));
  EXPECT_EQ(v.savedCars[32], (SavedValues::SavedCar{"NewTwo", false}));
  int owned = 0;
  for (const auto& c : GameConstants::Cars()) owned += GameData::IsCarOpened(c.carName);
  EXPECT_EQ(owned, 2);
  EXPECT_TRUE(GameData::IsCarOpened("KNIGHT") && GameData::IsCarOpened("L08"));

  // The next start reads the stored record back, merging nothing twice.
  GameData::savedValues = SavedValues();
  StartProfile(&newCars);
  EXPECT_EQ(GameData::savedValues.savedCars.size(), 33u);
  EXPECT_EQ(GameData::PlayerName(), v.PlayerName);
}

TEST_F(GameDataTest, LegacyLayoutIsMigratedOnce) {
  PlayerPrefs::SetString("PlayerName", "Old Name");
  PlayerPrefs::SetString("PlayerHome", "home_fr");
  PlayerPrefs::SetFloat("PlayerMoney", 1234.5f);
  PlayerPrefs::SetFloat("PlayerMoneyTotal", 9999);
  PlayerPrefs::SetFloat("PlayerExperience", 6001);
  PlayerPrefs::SetInt("Veyron_opened", 1);
  PlayerPrefs::SetInt("GT_opened", 0);
  StartProfile(nullptr);
  EXPECT_EQ(GameData::PlayerName(), "Old Name");
  EXPECT_EQ(GameData::PlayerHome(), "home_fr");
  EXPECT_EQ(GameData::Money(), 1234.5f);
  EXPECT_EQ(GameData::TotalMoney(), 9999);
  EXPECT_EQ(GameData::Level(), 3);
  EXPECT_TRUE(GameData::IsCarOpened("Veyron"));
  EXPECT_FALSE(GameData::IsCarOpened("GT"));
  EXPECT_EQ(StoredName(), "Old Name");

  // Once migrated, later edits of the old keys are not read again.
  PlayerPrefs::SetString("PlayerName", "Changed");
  StartProfile(nullptr);
  EXPECT_EQ(GameData::PlayerName(), "Old Name");
}

TEST_F(GameDataTest, MigrationThatCannotSaveRunsAgainNextStart) {
  PlayerPrefs::SetFloat("PlayerMoney", 500);
  PlayerPrefs::Store().SetFailWrites(true);
  StartProfile(nullptr);
  EXPECT_TRUE(log.Contains("[GameData].SaveComplete(SaveResult.Error)"));
  PlayerPrefs::Store().SetFailWrites(false);
  EXPECT_NE(PlayerPrefs::GetInt("RestoreLegacySaves"), 1);
  GameData::savedValues = SavedValues();
  StartProfile(nullptr);
  EXPECT_EQ(GameData::Money(), 500);
}

TEST_F(GameDataTest, MissingOrEmptyRecordsUseDefaults) {
  PlayerPrefs::SetInt("RestoreLegacySaves", 1);
  StartProfile(nullptr);
  EXPECT_EQ(GameData::PlayerName(), "PLAYER");

  SavedValues noCars;
  noCars.PlayerName = "Empty list";
  noCars.savedCars.clear();
  PlayerPrefs::SetString("SavedValues", engine::EncodeRecord(noCars.ToRecord()));
  StartProfile(nullptr);
  EXPECT_EQ(GameData::PlayerName(), "Empty list");
  EXPECT_EQ(GameData::savedValues.savedCars.size(), 31u);
  EXPECT_TRUE(GameData::IsCarOpened("KNIGHT"));
}

TEST_F(GameDataTest, UnreadableRecordIsKeptBeforeTheDefaultReplacesIt) {
  PlayerPrefs::SetInt("RestoreLegacySaves", 1);
  SavedValues rich;
  rich.Money = 5000;
  std::string text = engine::EncodeRecord(rich.ToRecord());
  text[10] = text[10] == 'A' ? 'B' : 'A';
  for (const std::string& bad : {text, std::string("not base64 at all")}) {
    PlayerPrefs::SetString("SavedValues", bad);
    log.Clear();
    StartProfile(nullptr);
    EXPECT_EQ(PlayerPrefs::GetString(GameData::kUnreadableRecordKey), bad);
    EXPECT_TRUE(log.Contains("[GameData].LoadComplete(SaveResult.Error)"));
    EXPECT_EQ(GameData::Money(), 0);
    EXPECT_EQ(StoredName(), "PLAYER");  // the default record took its place
  }
}

TEST_F(GameDataTest, SaveReportsFailureToTheCaller) {
  StartProfile(nullptr);
  ASSERT_TRUE(GameData::SetMoney(GameData::Money() + 250));
  EXPECT_TRUE(GameData::Save(false));
  PlayerPrefs::Store().SetFailWrites(true);
  GameData::SetMoney(1);
  EXPECT_FALSE(GameData::Save(false));
  EXPECT_TRUE(log.Contains("[GameData].SaveComplete(SaveResult.Error)"));
  PlayerPrefs::Store().SetFailWrites(false);
  GameData::savedValues = SavedValues();
  StartProfile(nullptr);
  EXPECT_EQ(GameData::Money(), 250);  // the failed save left the stored record as it was
}

TEST_F(GameDataTest, MoneyRaisesLifetimeMoneyOnlyWhenItGrows) {
  GameData::SetMoney(100);
  float total = GameData::TotalMoney();
  GameData::SetMoney(50);
  EXPECT_EQ(GameData::TotalMoney(), total);
  GameData::SetMoney(80);
  EXPECT_EQ(GameData::TotalMoney(), total + 30);
  EXPECT_FALSE(GameData::SetMoney(std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(GameData::SetMoney(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(GameData::Money(), 80);
  GameData::SetMoney(0);
  GameData::SetMoney(FLT_MAX);
  GameData::SetMoney(0);
  GameData::SetMoney(FLT_MAX);
  EXPECT_EQ(GameData::TotalMoney(), FLT_MAX);
}

TEST_F(GameDataTest, LifetimeMoneyIsSummedInThirtyTwoBitFloats) {
  GameData::savedValues.TotalMoney = 0.25f;
  GameData::savedValues.Money = 0.5f;
  GameData::SetMoney(16777001.f);
  // The raise 16777000.5 rounds to 16777000 before it is added; exact sums would give 16777001.
  EXPECT_EQ(GameData::TotalMoney(), 16777000.f);
}

TEST_F(GameDataTest, NewCarsDoNotSaveTheDefaultOverAnUnreadableRecordThatCouldNotBeKept) {
  PlayerPrefs::SetInt("RestoreLegacySaves", 1);
  PlayerPrefs::SetString("SavedValues", "not base64 at all");
  PlayerPrefs::Store().SetFailWrites(true);
  // The store takes writes again right after refusing to keep the record aside.
  int sub = engine::Debug::Subscribe([](const std::string& msg, const std::string&, engine::LogType) {
    if (msg.find(std::string("Write of \"") + std::string(GameData::kUnreadableRecordKey)) != std::string::npos)
      PlayerPrefs::Store().SetFailWrites(false);
  });
  StartProfile(&newCars);
  engine::Debug::Unsubscribe(sub);
  EXPECT_TRUE(log.Contains("the unreadable record could not be kept"));
  EXPECT_EQ(PlayerPrefs::GetString("SavedValues"), "not base64 at all");
  EXPECT_TRUE(GameData::IsCarOpened("NewOne"));  // merged in memory all the same
}

TEST_F(GameDataTest, LevelCurve) {
  struct Case {
    float exp;
    int level;
    float need, inside;
  };
  for (Case c : {Case{0, 1, 2000, 0}, Case{2000, 1, 2000, 2000}, Case{2001, 2, 4000, 1}, Case{6000, 2, 4000, 4000},
                 Case{6001, 3, 6000, 1}, Case{20001, 5, 10000, 1}}) {
    GameData::savedValues.TotalExp = c.exp;
    EXPECT_EQ(GameData::Level(), c.level) << c.exp;
    EXPECT_EQ(GameData::ExpForNextLevel(), c.need) << c.exp;
    EXPECT_EQ(GameData::CurrentLevelExp(), c.inside) << c.exp;
  }
  GameData::savedValues.TotalExp = std::numeric_limits<float>::infinity();
  EXPECT_EQ(GameData::Level(), GameData::kMaxLevel);  // stops instead of hanging
}

TEST_F(GameDataTest, LevelAchievementsResubmitLowerOnes) {
  StartProfile(nullptr);
  GameData::SetTotalExp(2001);
  EXPECT_EQ(engine::Achievements::Submitted(), (std::vector<std::string>{"FirstSteps"}));
  GameData::SetTotalExp(20001);
  EXPECT_EQ(engine::Achievements::Submitted(), (std::vector<std::string>{"FirstSteps", "FirstSteps", "Amateur"}));
  GameData::SetTotalExp(20002);  // same level: nothing more
  EXPECT_EQ(engine::Achievements::Submitted().size(), 3u);
  EXPECT_TRUE(log.Contains("[GameData].SubmitLevelAchieve() lastlevel >= 5"));
}

TEST_F(GameDataTest, UnlockingCarsAndGarageAchievements) {
  StartProfile(&newCars);
  GameData::UnlockCar("NoSuchCar");
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(engine::Achievements::Submitted().empty());

  GameData::UnlockCar("NewTwo");  // merged cars do not count towards the garage achievements
  GameData::UnlockCar("L04");
  GameData::UnlockCar("L06");
  EXPECT_EQ(engine::Achievements::Submitted(), (std::vector<std::string>(3, "FirstPurchase")));
  engine::Achievements::ResetForTests();
  GameData::UnlockCar("Golf");  // the fifth table car
  EXPECT_EQ(engine::Achievements::Submitted(), (std::vector<std::string>{"FirstPurchase", "NeedABiggerGarage"}));
  EXPECT_EQ(events().back(), "car_unlock_Golf");
  EXPECT_TRUE(GameData::IsCarOpened("Golf"));
}

TEST_F(GameDataTest, SingleValuesUseTheirKeys) {
  EXPECT_EQ(GameData::PlayerCar(), "KNIGHT");
  EXPECT_EQ(GameData::TestDriveCar(), "KNIGHT");
  GameData::SetTestDriveCar("GT");
  EXPECT_EQ(PlayerPrefs::GetInt("GT_test_drive_was_taken"), 1);
  EXPECT_EQ(GameData::TestDriveCar(), "GT");
  PlayerPrefs::SetInt("IsTestDrive", 2);
  EXPECT_FALSE(GameData::IsTestDrive());
  GameData::SetTrialStarsCount(7, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("stars_trial_7"), 3);
  GameData::SetDerbyTrialStarsCount(0, 2);
  EXPECT_EQ(GameData::GetDerbyTrialStarsCount(0), 2);
  GameData::UnlockItem("Rims5");
  EXPECT_TRUE(GameData::IsItemUnlocked("Rims5"));
  EXPECT_EQ(GameData::GetTotalCoinsOnMap("CRASHARENA1"), 145);
  EXPECT_EQ(GameData::GetTotalCoinsOnMap("crasharena1"), 0);
  EXPECT_EQ(GameData::GetTotalCoinsOnMap("FREEMODE_INDUSTRIAL"), 179);
}

TEST_F(GameDataTest, GraphicQualityFromMemoryAndItsEffects) {
  for (auto [mb, level] : {std::pair{2048, 1}, {1600, 0}, {2501, 2}}) {
    ProfileBridges::systemMemorySize = [mb = mb] { return mb; };
    EXPECT_EQ(GameData::GraphicQuality(), level) << mb;
  }
  std::vector<std::string> applied;
  ProfileBridges::mainResolution = [] { return std::pair{1999, 1001}; };
  ProfileBridges::setResolution = [&](int w, int h) { applied.push_back(std::to_string(w) + "x" + std::to_string(h)); };
  ProfileBridges::setSkidmarks = [&](bool on) { applied.push_back(on ? "skid on" : "skid off"); };
  ProfileBridges::setParticles = [&](bool on) { applied.push_back(on ? "fx on" : "fx off"); };
  GameData::SetGraphicQuality(1);
  EXPECT_EQ(applied, (std::vector<std::string>{"1599x800", "skid on", "fx off"}));
  EXPECT_EQ(GameData::GraphicQuality(), 1);
  applied.clear();
  GameData::SetGraphicQuality(7);
  EXPECT_TRUE(applied.empty());
}

TEST_F(GameDataTest, GraphicLevelComesFromTheDeviceAndReachesTheEngine) {
  // The engine's device has 4096 MB: the top level.
  EXPECT_EQ(GameData::GraphicQuality(), 2);
  engine::SystemInfo::SetSystemMemorySize(2048);
  EXPECT_EQ(GameData::GraphicQuality(), 1);
  const engine::Resolution screen = engine::Screen::currentResolution();
  GameData::SetGraphicQuality(0);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(engine::Screen::currentResolution().width, static_cast<int>(static_cast<float>(screen.width) * 0.6f));
  EXPECT_EQ(engine::Screen::currentResolution().height, static_cast<int>(static_cast<float>(screen.height) * 0.6f));
  EXPECT_FALSE(engine::CarSettings::Instance().useSkidmarks);
  EXPECT_FALSE(engine::CarSettings::Instance().useParticles);
  // Back up from the lowered resolution: the full size is the one recorded at the start.
  GameData::SetGraphicQuality(2);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(engine::Screen::currentResolution().width, screen.width);
  EXPECT_TRUE(engine::CarSettings::Instance().useSkidmarks);
  EXPECT_TRUE(engine::CarSettings::Instance().useParticles);
  EXPECT_EQ(GameData::GraphicQuality(), 2);
  engine::SystemInfo::SetSystemMemorySize(4096);
  engine::Screen::SetResolution(screen.width, screen.height, true);
}

TEST_F(GameDataTest, DailyPopupOncePerRunAndPerDay) {
  auto* session = engine::GameObject::Create("Session")->AddComponent<SessionData>();
  std::string today = "03/07/2025";
  ProfileBridges::today = [&] { return today; };

  GameData::ShowSessionFirstDailyRewardPopup();
  EXPECT_EQ(engine::DailyRewardCalendar::TimesShown(), 1);
  EXPECT_EQ(PlayerPrefs::GetString("shownToday"), "03/07/2025");
  GameData::ShowSessionFirstDailyRewardPopup();  // same run
  EXPECT_EQ(engine::DailyRewardCalendar::TimesShown(), 1);

  session->DailyRewardWasShown = false;  // a new run, same day: not shown, still handled
  GameData::ShowSessionFirstDailyRewardPopup();
  EXPECT_EQ(engine::DailyRewardCalendar::TimesShown(), 1);
  EXPECT_TRUE(session->DailyRewardWasShown);

  session->DailyRewardWasShown = false;
  today = "03/08/2025";
  GameData::ShowSessionFirstDailyRewardPopup();
  EXPECT_EQ(engine::DailyRewardCalendar::TimesShown(), 2);

  session->DailyRewardWasShown = false;
  today = "03/09/2025";
  GameData::SetDalyRewardDayCollected(14);  // calendar finished
  GameData::ShowSessionFirstDailyRewardPopup();
  EXPECT_EQ(engine::DailyRewardCalendar::TimesShown(), 2);
}

TEST_F(GameDataTest, DailyPopupGateUsesTheLocalDate) {
  engine::GameObject::Create("Session")->AddComponent<SessionData>();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char expected[16];
  std::strftime(expected, sizeof expected, "%m/%d/%Y", &local);
  GameData::ShowSessionFirstDailyRewardPopup();
  EXPECT_EQ(PlayerPrefs::GetString("shownToday"), expected);  // read again just after: same day
}

TEST_F(GameDataTest, EarningAndSpendingSurviveRestartsOnTheFileStore) {
  auto dir = std::filesystem::temp_directory_path() / ("crashgame_profile_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const std::string path = (dir / "prefs.sqlite").string();
  auto restart = [&] {
    PlayerPrefs::Use(engine::KeyValueStore::OpenFile(path));
    GameData::savedValues = SavedValues();
    StartProfile(&newCars);
  };
  restart();  // fresh install on disk
  ASSERT_TRUE(GameData::SetMoney(GameData::Money() + 1500));
  EXPECT_TRUE(GameData::Save(false));
  ASSERT_TRUE(PlayerPrefs::Save());

  restart();
  EXPECT_EQ(GameData::Money(), 1500);
  GameData::SetMoney(GameData::Money() - 400);
  GameData::UnlockCar("Golf");
  EXPECT_TRUE(GameData::Save(true));
  ASSERT_TRUE(PlayerPrefs::Save());

  restart();
  EXPECT_EQ(GameData::Money(), 1100);
  EXPECT_EQ(GameData::TotalMoney(), 1500);  // spending never lowers it
  EXPECT_TRUE(GameData::IsCarOpened("Golf"));
  EXPECT_EQ(GameData::savedValues.savedCars.size(), 33u);
  PlayerPrefs::Use(nullptr);
  std::filesystem::remove_all(dir);
}

TEST_F(GameDataTest, SessionDataReadsRemoteSwitchesOnce) {
  engine::RemoteSwitches::SetAvailable(false);
  auto* s = engine::GameObject::Create("Session")->AddComponent<SessionData>();
  EXPECT_TRUE(s->ShowBanner);
  EXPECT_FALSE(s->ShowCrossPromo);
  EXPECT_FALSE(s->ShowAdmixAds);
  EXPECT_EQ(s->GarageLoadsDelay, 3);
  EXPECT_EQ(engine::RemoteSwitches::Reads(),
            (std::vector<std::string>{"ShowAdmixAds", "ShowCrossPromo", "ShowBanner", "GarageLoadsDelay"}));
  EXPECT_EQ(SessionData::Instance.get(), s);
  engine::RemoteSwitches::SetAvailable(true);
  engine::RemoteSwitches::SetInt("GarageLoadsDelay", 5);
  auto* newer = engine::GameObject::Create("Session2")->AddComponent<SessionData>();
  EXPECT_EQ(newer->GarageLoadsDelay, 5);
  EXPECT_EQ(SessionData::Instance.get(), newer);
}

}  // namespace
