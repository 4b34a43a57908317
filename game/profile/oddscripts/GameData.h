#pragma once
// The player profile of the crash-test front end: the saved record (held in memory, written whole by
// Save) and single values written to their own keys at once. Everything but the start-up load is
// static, so any screen reaches the profile without a reference; the data outlives the profile object.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/SaveGame.h"
#include "game/profile/newcars/NewCarsAddData.h"
#include "game/profile/oddscripts/SavedValues.h"

class GameData : public engine::Component {
 public:
  static inline engine::Ref<GameData> Instance;
  static inline SavedValues savedValues;  // a default record until the load replaces it

  int lastLevel = 1;  // highest level whose achievements were submitted in this run
  const NewCarsAddData* _newCarsAddDatas = nullptr;

  // Key under which an unreadable stored record is kept before a default replaces it.
  static constexpr std::string_view kUnreadableRecordKey = "SavedValues_unreadable";
  // The level loop stops here, so an absurd stored experience cannot hang the game.
  static constexpr int kMaxLevel = 100000;

  void Awake() override;
  void Start() override;
  void Load();

  // Writes the record now. True when the store took it; a failure is also logged.
  static bool Save(bool saveToCloud);

  static const std::string& PlayerName();
  static void SetPlayerName(std::string_view name);
  static const std::string& PlayerHome();
  static void SetPlayerHome(std::string_view home);
  // Raised when money or experience changes, and by callers that want the views of them (the garage's top
  // bar) shown anew: lower layers reach those views through it.
  static inline engine::Event<> figuresChanged;
  static float Money();
  // A raise also raises TotalMoney by the difference. A value that is not a finite number is refused.
  static bool SetMoney(float value);
  static float TotalMoney();
  static void SetTotalMoney(float value);
  static float TotalExp();
  static void SetTotalExp(float value);

  static int Level();
  static float ExpForNextLevel();
  static float CurrentLevelExp();
  void SubmitLevelAchieve();

  static bool IsCarOpened(std::string_view carName);
  static void UnlockCar(std::string_view carName);
  static void SubmitCarAchieve();

  static std::string PlayerCar();
  static void SetPlayerCar(std::string_view car);
  static std::string TestDriveCar();
  static void SetTestDriveCar(std::string_view car);
  static bool IsTestDrive();
  static void SetIsTestDrive(bool on);
  static int BestCombo();
  static void SetBestCombo(int v);
  static int BestCrash();
  static void SetBestCrash(int v);
  static int TotalCrashScore();
  static void SetTotalCrashScore(int v);
  static int DalyRewardDayCollected();
  static void SetDalyRewardDayCollected(int v);
  static int GetTrialStarsCount(int trialId);
  static void SetTrialStarsCount(int trialId, int starsCount);
  static int GetDerbyTrialStarsCount(int trialId);
  static void SetDerbyTrialStarsCount(int trialId, int starsCount);
  static bool IsCrashPointsQuestCompleted();
  static void SetIsCrashPointsQuestCompleted(bool on);
  static bool AgeConsent();
  static void SetAgeConsent(bool on);
  static bool AgeConsentAsked();
  static void SetAgeConsentAsked(bool on);
  static bool IsItemUnlocked(std::string_view itemName);
  static void UnlockItem(std::string_view itemName);
  static int GetTotalCoinsOnMap(std::string_view mapName);
  static int GetCoinsCollectedOnMap(std::string_view mapName);
  static int GraphicQuality();
  static void SetGraphicQuality(int value);
  static bool CheckInternetAvailability();
  static void ShowSessionFirstDailyRewardPopup();
  static std::string CurrentMissionEndAnalyticsEvent();
  static void SetCurrentMissionEndAnalyticsEvent(std::string_view id);

 private:
  bool storedRecordUnkept_ = false;  // the stored record is unreadable and could not be kept aside
  void LoadComplete(engine::SaveResult result, SavedValues loaded);
  void RestoreLegacySaves();
  void CheckOldCar();
  static void SaveComplete(engine::SaveResult result);
};
