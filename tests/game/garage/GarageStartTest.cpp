// What greets the player as the garage starts: the cross-promotion popup every few entries with the
// switch on, else the rate popup when the package allows it, the no-internet popup offline; then the day's
// calendar once the age question was answered, and the menu music in every case.
#include <gtest/gtest.h>

#include "engine/media/SoundManager.h"
#include "engine/services/CrossPromotion.h"
#include "engine/services/DailyRewardCalendar.h"
#include "engine/services/GameServices.h"
#include "engine/services/RateGame.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/garage/crashgarage/RewardAndRateusIniter.h"
#include "game/profile/oddscripts/SessionData.h"
#include "tests/game/garage/CrashGarageFixture.h"

namespace {

using engine::GameObject;

// One garage entry: the stored state before it, then what must be on screen after it. `loads` is
// the entry count already stored and `delay` the number of entries between cross-promotions.
struct Start {
  const char* name;
  bool online, crossPromo;
  int loads, delay;
  // Five is enough for the rate package to show its popup in these rows and 0 is not.
  int runsBefore;  // runs the rate package counted before this one
  bool ageAsked, calendarShownThisRun;
  // expected
  bool crossShown, rateShown, noInternetShown, calendarShown;
};

// With a delay of 3, a stored count of 3 shows the cross-promotion while 0 and 4 do not, and a
// delay of 0 turns it off. While the switch is on and the player is online, the rate popup stays
// away even when no promotion is due, as in the first and third rows. The calendar needs the age
// question answered and no earlier showing in the same run, but does not need a connection.
const Start kStarts[] = {
    {"FirstEntryOfARunOnlyCounts", true, true, 0, 3, 5, true, false, false, false, false, true},
    {"FourthEntryShowsCrossPromotion", true, true, 3, 3, 5, true, true, true, false, false, false},
    {"FifthEntryDoesNot", true, true, 4, 3, 5, true, true, false, false, false, false},
    {"DelayZeroNeverShows", true, true, 3, 0, 5, true, true, false, false, false, false},
    {"SwitchOffAsksTheRatePackage", true, false, 3, 3, 5, true, true, false, true, false, false},
    {"RatePackageNotYet", true, false, 0, 3, 0, true, false, false, false, false, true},
    {"OfflineOnlyTheNoInternetPopup", false, true, 3, 3, 5, true, false, false, false, true, true},
    {"AgeNotAskedHoldsTheCalendar", true, false, 0, 3, 0, false, false, false, false, false, false},
};

class GarageStart : public garage_test::CrashGarage, public ::testing::WithParamInterface<Start> {
 protected:
  void SetUp() override {
    CrashGarage::SetUp();
    // These packages count their showings in static state, and the test compares the counts with 0
    // or 1, so each row must begin from zero.
    engine::DailyRewardCalendar::ResetForTests();
    engine::RateGame::ResetForTests();
    engine::CrossPromotion::ResetForTests();
  }
  void TearDown() override {
    // The offline row changes a global setting; without this reset later tests would run offline
    // too.
    engine::Reachability::ResetForTests();
    CrashGarage::TearDown();
  }
};

TEST_P(GarageStart, GreetsInOrderAndStartsTheMenuMusic) {
  const Start& s = GetParam();
  // The session, profile, connection and audio are all set before the greeting component exists,
  // because it reads them when it starts.
  auto* session = GameObject::Create("SessionData")->AddComponent<SessionData>();
  session->ShowCrossPromo = s.crossPromo;
  session->GarageSceneLoads = s.loads;
  session->GarageLoadsDelay = s.delay;
  session->DailyRewardWasShown = s.calendarShownThisRun;
  GameData::SetAgeConsentAsked(s.ageAsked);
  engine::PlayerPrefs::SetInt(engine::RateGame::kRunsKey, s.runsBefore);
  if (!s.online) engine::Reachability::Set(engine::NetworkReachability::NotReachable);
  auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  audio->tracks.push_back(engine::AudioClip::Create("GarageTheme", 95.f));
  // The track is given both to the AudioManager's list and to the SoundManager, as the same clip.
  engine::SoundManager::AddClip(audio->tracks.back());

  // Created last; the frame that follows lets it start and make its decisions.
  GameObject::Create("Greeting")->AddComponent<RewardAndRateusIniter>();
  Frames(1);

  EXPECT_EQ(engine::CrossPromotion::TimesShown(), s.crossShown ? 1 : 0);
  EXPECT_EQ(engine::RateGame::TimesShown(), s.rateShown ? 1 : 0);
  EXPECT_EQ(NoInternetPopup::Instance->shown(), s.noInternetShown);
  EXPECT_EQ(engine::DailyRewardCalendar::TimesShown(), s.calendarShown ? 1 : 0);
  // The entry is counted only with the switch on and a connection: the first row goes from 0 to 1,
  // while the offline row stays at 3.
  EXPECT_EQ(session->GarageSceneLoads, s.crossPromo && s.online ? s.loads + 1 : s.loads);
  EXPECT_EQ(engine::SoundManager::currentMusic(), "GarageTheme");
}

// The row's name becomes part of the test's name, so names must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, GarageStart, ::testing::ValuesIn(kStarts),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
