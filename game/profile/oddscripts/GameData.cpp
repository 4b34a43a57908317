/*
 * Loads, migrates and changes the player's profile. Awake publishes the instance, then Start loads
 * the record or builds it from the older single keys, and adds cars the record lacks. Name, home,
 * money, experience and car ownership live in savedValues and reach the store only through Save,
 * while the other settings are written to their own keys by their setters. Levels are not stored
 * but computed from total experience, and money and experience changes raise figuresChanged for
 * the views.
 */
#include "game/profile/oddscripts/GameData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/locale/Localization.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalClock.h"
#include "game/foundation/utils/GameTexts.h"
#include "game/profile/ProfileBridges.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/AnalyticsEventer.h"

using engine::Debug;
using engine::PlayerPrefs;
using engine::SaveResult;

namespace {

constexpr std::string_view kRecordKey = "SavedValues";
constexpr std::string_view kRestoreLegacySaves = "RestoreLegacySaves";

// Only a stored 1 counts as true, unlike the unlock keys, where any non-zero value does.
bool ReadBool(std::string_view key) { return PlayerPrefs::GetInt(key, 0) == 1; }
void WriteBool(std::string_view key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }

// The pointer refers into savedCars, so it must not be kept across a push_back or a reload of the
// record. Returns null for an unknown name.
SavedValues::SavedCar* FindCar(std::string_view name) {
  for (auto& c : GameData::savedValues.savedCars)
    if (c.name == name) return &c;
  return nullptr;
}

struct LevelState {
  int level;
  float need;
  float inside;
};

// Level n takes n * 2000 experience to pass. With 7000 in total, level 1 takes 2000 and level 2
// takes 4000, which leaves level 3 with 1000 inside and 6000 needed.
LevelState ComputeLevel() {
  const float step = GameConstants::LevelExperienceAmountStep;
  LevelState s{1, step, GameData::savedValues.TotalExp};
  // The comparison is strict, so exactly 2000 experience is still level 1 with a full bar.
  while (s.inside > s.need && s.level < GameData::kMaxLevel) {
    s.level += 1;
    s.inside -= s.need;
    s.need = step * static_cast<float>(s.level);
  }
  return s;
}

// The text is compared with the stored date of the last popup, so a replacement in the slot must
// keep one fixed format.
std::string LocalToday() {
  if (ProfileBridges::today) return ProfileBridges::today();
  std::time_t now = static_cast<std::time_t>(engine::LocalClock::Now());  // the game's clock, which plays move
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%m/%d/%Y", &local);
  return buf;
}

}  // namespace

void GameData::Awake() {
  Instance = this;
  // Has to happen before Start, because RestoreLegacySaves formats the default name through
  // Localization.
  InstallGameTexts();  // new players are named from the game's texts
}

void GameData::Start() { Load(); }

void GameData::Load() {
  // Despite its name, the flag being set means the migration is already done, so the record is
  // read instead of the old keys.
  if (ReadBool(kRestoreLegacySaves)) {
    engine::SaveGame::Load<SavedValues>(kRecordKey,
                                        [this](SaveResult r, SavedValues loaded) { LoadComplete(r, std::move(loaded)); });
  } else {
    RestoreLegacySaves();
  }
  // Must come last: both branches replace savedValues as a whole, which would drop any cars added
  // earlier.
  CheckOldCar();
}

// Success takes over the loaded record. Error first copies the raw text aside, and any other
// result goes straight to the final Save, which stores the record currently in memory.
void GameData::LoadComplete(SaveResult result, SavedValues loaded) {
  if (result == SaveResult::Success) {
    savedValues = SavedValues::CopyOf(loaded);
    return;
  }
  if (result == SaveResult::Error) {
    // Keep the unreadable text before the default record goes over it.
    std::string text = PlayerPrefs::GetString(kRecordKey);
    // If the copy can't be written, returning here skips the Save below that would replace the
    // only remaining text. The flag makes CheckOldCar hold back its save as well.
    if (!PlayerPrefs::SetString(kUnreadableRecordKey, text)) {
      storedRecordUnkept_ = true;
      Debug::LogError("[GameData].LoadComplete(SaveResult.Error): the unreadable record could not be kept; "
                      "it stays under SavedValues and the default record is used unsaved");
      return;
    }
    Debug::LogError("[GameData].LoadComplete(SaveResult.Error): the unreadable record is kept under " +
                    std::string(kUnreadableRecordKey) + "; the default record is used");
  }
  Save(false);
}

// Builds the record from the old single keys, with defaults for those that are absent, so a new
// player takes this path too. The old keys are left in place, which is what allows the migration
// to be repeated.
void GameData::RestoreLegacySaves() {
  SavedValues legacy;
  if (PlayerPrefs::HasKey(GameConstants::PlayerName)) {
    legacy.PlayerName = PlayerPrefs::GetString(GameConstants::PlayerName);
  } else {
    int number = engine::Random::Range(1000, 99999);
    legacy.PlayerName = engine::Localization::Format("player", {std::to_string(number)});
  }
  legacy.PlayerHome = PlayerPrefs::GetString(GameConstants::PlayerHome, GameConstants::DefaultHome);
  legacy.Money = PlayerPrefs::GetFloat(GameConstants::PlayerMoney, 0);
  legacy.TotalMoney = PlayerPrefs::GetFloat(GameConstants::PlayerMoneyTotal, 0);
  legacy.TotalExp = PlayerPrefs::GetFloat(GameConstants::PlayerExperience, 0);
  legacy.savedCars.clear();
  const auto& owned = GameConstants::DefaultCars();
  for (const auto& c : GameConstants::Cars()) {
    // A car counts as owned if it is a default car or its old key is non-zero, for example
    // "L06_opened".
    bool opened = std::find(owned.begin(), owned.end(), c.carName) != owned.end() ||
                  PlayerPrefs::GetInt(GameConstants::Key(GameConstants::IsUnlocked, c.carName), 0) != 0;
    legacy.savedCars.push_back({c.carName, opened});
  }
  savedValues = SavedValues::CopyOf(legacy);
  // Marked done only once the record is stored, so a failed save migrates again next start instead
  // of leaving the old values behind.
  if (Save(false)) WriteBool(kRestoreLegacySaves, true);
}

void GameData::CheckOldCar() {
  if (!_newCarsAddDatas) return;
  bool added = false;
  for (const auto& entry : _newCarsAddDatas->CarsWithOpenStatusList()) {
    // Cars already in the record keep their opened state, so running this at each load is
    // harmless. A name listed twice is added once, since the second lookup finds the first entry.
    if (FindCar(entry.carName)) continue;
    savedValues.savedCars.push_back({entry.carName, entry.isOpenedOnStart});
    added = true;
  }
  // An unreadable record that could not be kept aside stays where it is: no default goes over it.
  if (added && !storedRecordUnkept_) Save(false);
}

bool GameData::Save(bool /*saveToCloud*/) {
  bool ok = true;
  // The callback writes to a local captured by reference, and the result is returned right
  // afterwards, so this relies on the callback running before SaveGame::Save returns.
  engine::SaveGame::Save(kRecordKey, savedValues, [&](SaveResult r) {
    ok = r == SaveResult::Success;
    SaveComplete(r);
  });
  return ok;
}

void GameData::SaveComplete(SaveResult result) {
  if (result == SaveResult::Error) Debug::LogError("[GameData].SaveComplete(SaveResult.Error)");
}

const std::string& GameData::PlayerName() { return savedValues.PlayerName; }
void GameData::SetPlayerName(std::string_view name) { savedValues.PlayerName = name; }
const std::string& GameData::PlayerHome() { return savedValues.PlayerHome; }
void GameData::SetPlayerHome(std::string_view home) { savedValues.PlayerHome = home; }
float GameData::Money() { return savedValues.Money; }

// Changes the record in memory only; a caller that wants the amount kept must call Save. Going
// from 100 to 250 adds 150 to TotalMoney, and dropping to 50 afterwards leaves that total alone.
bool GameData::SetMoney(float value) {
  // A NaN or infinity would otherwise spread into the lifetime total and be saved with it.
  if (!std::isfinite(value)) {
    Debug::LogError("[GameData].Money: refused a value that is not a finite number");
    return false;
  }
  if (value > savedValues.Money) {
    // In the record's own 32-bit arithmetic; lifetime money saturates instead of reaching infinity.
    const float raised = savedValues.TotalMoney + (value - savedValues.Money);
    savedValues.TotalMoney = std::isinf(raised) ? FLT_MAX : raised;
  }
  // Taken before the assignment, since afterwards the two values would be equal and the event
  // would not be raised.
  const bool changed = value != savedValues.Money;
  savedValues.Money = value;
  if (changed) figuresChanged();
  return true;
}

float GameData::TotalMoney() { return savedValues.TotalMoney; }
void GameData::SetTotalMoney(float value) { savedValues.TotalMoney = value; }
float GameData::TotalExp() { return savedValues.TotalExp; }

void GameData::SetTotalExp(float value) {
  const bool changed = value != savedValues.TotalExp;
  savedValues.TotalExp = value;
  // Runs even when the value is unchanged, so levels already held in a loaded record can still be
  // submitted. Without an instance the experience is set but no achievement is sent.
  if (Instance) Instance->SubmitLevelAchieve();
  if (changed) figuresChanged();
}

int GameData::Level() { return ComputeLevel().level; }
float GameData::ExpForNextLevel() { return ComputeLevel().need; }
float GameData::CurrentLevelExp() { return ComputeLevel().inside; }

// lastLevel starts at 1 in each run and is not stored, so a player already at level 6 has
// "FirstSteps" and "Amateur" submitted again on the first call of a run.
void GameData::SubmitLevelAchieve() {
  Debug::Log("[GameData].SubmitLevelAchieve() lastLevel: " + std::to_string(lastLevel));
  int level = Level();
  if (lastLevel >= level) return;
  Debug::Log("[GameData].SubmitLevelAchieve() lastlevel < Level");
  lastLevel = level;
  struct Step {
    int level;
    const char* name;
  };
  // Steps must stay in ascending order, because the loop stops at the first one not reached.
  for (Step s : {Step{2, "FirstSteps"}, Step{5, "Amateur"}, Step{15, "Pro"}, Step{30, "Master"}}) {
    if (lastLevel < s.level) break;
    Debug::Log("[GameData].SubmitLevelAchieve() lastlevel >= " + std::to_string(s.level));
    engine::Achievements::Submit(s.name);
  }
}

// A car missing from the record counts as closed.
bool GameData::IsCarOpened(std::string_view carName) {
  auto* c = FindCar(carName);
  return c && c->opened;
}

// An unknown name is ignored without an analytics entry. The opened flag is changed in memory only
// and needs a Save to last.
void GameData::UnlockCar(std::string_view carName) {
  auto* c = FindCar(carName);
  if (!c) return;
  c->opened = true;
  AnalyticsEventer::AddLog("car_unlock_" + std::string(carName));
  SubmitCarAchieve();
}

void GameData::SubmitCarAchieve() {
  engine::Achievements::Submit("FirstPurchase");
  int count = 0;
  // Counts the cars of the constant table, so a car known only from the added-cars list does not
  // help towards these steps. Default cars do count: with two owned, three more reach the first
  // step of 5.
  for (const auto& c : GameConstants::Cars())
    if (IsCarOpened(c.carName)) ++count;
  struct Step {
    int count;
    const char* name;
  };
  for (Step s : {Step{5, "NeedABiggerGarage"}, Step{10, "VehicleFleet"}, Step{20, "Collector"}, Step{30, "Insane"}}) {
    if (count < s.count) break;
    engine::Achievements::Submit(s.name);
  }
}

std::string GameData::PlayerCar() {
  return PlayerPrefs::GetString(GameConstants::PlayerCarKey, GameConstants::DefaultCars().front());
}
// The chosen car is also the model the levels copy for their target, oncoming and parked cars.
void GameData::SetPlayerCar(std::string_view car) {
  PlayerPrefs::SetString(GameConstants::PlayerCarKey, car);
  PlayerPrefs::SetString(GameConstants::ChosenCarModelKey, car);
}
std::string GameData::TestDriveCar() {
  return PlayerPrefs::GetString(GameConstants::TestDriveCar, GameConstants::DefaultCars().front());
}
void GameData::SetTestDriveCar(std::string_view car) {
  // This mark is per car and stays set when another car is chosen later, while the key below holds
  // just the latest choice.
  PlayerPrefs::SetInt(GameConstants::Key(GameConstants::IsCarTestDriveWasTaken, car), 1);
  PlayerPrefs::SetString(GameConstants::TestDriveCar, car);
}
bool GameData::IsTestDrive() { return ReadBool(GameConstants::IsTestDrive); }
void GameData::SetIsTestDrive(bool on) { WriteBool(GameConstants::IsTestDrive, on); }
int GameData::BestCombo() { return PlayerPrefs::GetInt(GameConstants::BestCombo); }
void GameData::SetBestCombo(int v) { PlayerPrefs::SetInt(GameConstants::BestCombo, v); }
int GameData::BestCrash() { return PlayerPrefs::GetInt(GameConstants::BestCrash); }
void GameData::SetBestCrash(int v) { PlayerPrefs::SetInt(GameConstants::BestCrash, v); }
int GameData::TotalCrashScore() { return PlayerPrefs::GetInt(GameConstants::TotalCrashScore); }
void GameData::SetTotalCrashScore(int v) { PlayerPrefs::SetInt(GameConstants::TotalCrashScore, v); }
int GameData::DalyRewardDayCollected() { return PlayerPrefs::GetInt(GameConstants::DayilyRewardDayCollected); }
void GameData::SetDalyRewardDayCollected(int v) { PlayerPrefs::SetInt(GameConstants::DayilyRewardDayCollected, v); }
int GameData::GetTrialStarsCount(int id) { return PlayerPrefs::GetInt(GameConstants::Key(GameConstants::TrialStars, id)); }
void GameData::SetTrialStarsCount(int id, int stars) {
  PlayerPrefs::SetInt(GameConstants::Key(GameConstants::TrialStars, id), stars);
}
int GameData::GetDerbyTrialStarsCount(int id) {
  return PlayerPrefs::GetInt(GameConstants::Key(GameConstants::DerbyTrialStars, id));
}
void GameData::SetDerbyTrialStarsCount(int id, int stars) {
  PlayerPrefs::SetInt(GameConstants::Key(GameConstants::DerbyTrialStars, id), stars);
}
bool GameData::IsCrashPointsQuestCompleted() { return ReadBool(GameConstants::CrashQuest); }
void GameData::SetIsCrashPointsQuestCompleted(bool on) { WriteBool(GameConstants::CrashQuest, on); }
bool GameData::AgeConsent() { return ReadBool(GameConstants::AgeConsent); }
void GameData::SetAgeConsent(bool on) { WriteBool(GameConstants::AgeConsent, on); }
bool GameData::AgeConsentAsked() { return ReadBool(GameConstants::AgeConsentAsked); }
void GameData::SetAgeConsentAsked(bool on) { WriteBool(GameConstants::AgeConsentAsked, on); }
// Reads the item's own key, not the record. The format is the one RestoreLegacySaves reads for
// cars, but a car's current ownership comes from IsCarOpened.
bool GameData::IsItemUnlocked(std::string_view item) {
  return PlayerPrefs::GetInt(GameConstants::Key(GameConstants::IsUnlocked, item)) != 0;
}
void GameData::UnlockItem(std::string_view item) { PlayerPrefs::SetInt(GameConstants::Key(GameConstants::IsUnlocked, item), 1); }

// Names must match exactly, including the underscore in "FREEMODE_INDUSTRIAL". Any other map gives
// 0, so check before dividing by the result.
int GameData::GetTotalCoinsOnMap(std::string_view map) {
  if (map == "CRASHARENA1") return GameConstants::TotalCoinsOnCRASHARENA1;
  if (map == "NEWFREEMODE") return GameConstants::TotalCoinsOnNEWFREEMODE;
  if (map == "FREEMODE_INDUSTRIAL") return GameConstants::TotalCoinsOnFREEMODEINDUSTRIAL;
  return 0;
}

int GameData::GetCoinsCollectedOnMap(std::string_view map) {
  return PlayerPrefs::GetInt(GameConstants::Key(GameConstants::TotalCoinsCollectedOnMap, map), 0);
}

// A stored choice wins. Otherwise the level is worked out from memory on each call and not stored,
// so it remains a suggestion until SetGraphicQuality runs.
int GameData::GraphicQuality() {
  if (PlayerPrefs::HasKey(GameConstants::GraphicQuality)) return PlayerPrefs::GetInt(GameConstants::GraphicQuality);
  int mb = ProfileBridges::systemMemorySize ? ProfileBridges::systemMemorySize() : 0;
  // Both limits are exclusive: 2501 MB gives 2, 2500 gives 1 and 1600 gives 0. An unset memory
  // slot reports 0 MB and so gets the lowest level.
  return mb > 2500 ? 2 : mb > 1600 ? 1 : 0;
}

void GameData::SetGraphicQuality(int value) {
  PlayerPrefs::SetInt(GameConstants::GraphicQuality, value);
  if (ProfileBridges::setQualityLevel) ProfileBridges::setQualityLevel(value);
  // Keeps the index into kScale within its three entries.
  if (value < 0 || value > 2) return;
  static constexpr float kScale[] = {0.6f, 0.8f, 1.f};
  if (ProfileBridges::mainResolution && ProfileBridges::setResolution) {
    // The recorded size must be read before setResolution runs, since the default slot records the
    // screen on its first call.
    auto [w, h] = ProfileBridges::mainResolution();
    ProfileBridges::setResolution(static_cast<int>(static_cast<float>(w) * kScale[value]),
                                  static_cast<int>(static_cast<float>(h) * kScale[value]));
  }
  // Level 0 turns both effects off, level 1 keeps skid marks only, and level 2 has both.
  if (ProfileBridges::setSkidmarks) ProfileBridges::setSkidmarks(value >= 1);
  if (ProfileBridges::setParticles) ProfileBridges::setParticles(value == 2);
}

bool GameData::CheckInternetAvailability() {
  return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

// Two guards work together: the session flag limits the check to once per session, and the stored
// date limits the calendar to once per day across restarts.
void GameData::ShowSessionFirstDailyRewardPopup() {
  SessionData* session = SessionData::Instance.get();
  if (!session) {
    Debug::LogError("[GameData].ShowSessionFirstDailyRewardPopup(): no SessionData in the scene");
    return;
  }
  if (session->DailyRewardWasShown) return;
  if (DalyRewardDayCollected() != 14) {
    std::string today = LocalToday();
    // Any difference counts as a new day, so a clock moved backwards shows the calendar again too.
    if (PlayerPrefs::GetString("shownToday") != today) {
      engine::DailyRewardCalendar::Show();
      PlayerPrefs::SetString("shownToday", today);
      // Flushes at once, so that closing the game right after the popup does not lose the date.
      PlayerPrefs::Save();
    }
  }
  // Set even when nothing was shown, so a day already stored or a collected day of 14 is not
  // checked again this session.
  session->DailyRewardWasShown = true;
}

std::string GameData::CurrentMissionEndAnalyticsEvent() { return PlayerPrefs::GetString("CurrentMissionID"); }
void GameData::SetCurrentMissionEndAnalyticsEvent(std::string_view id) { PlayerPrefs::SetString("CurrentMissionID", id); }
