#pragma once
// Every stored key and key format the crash-test front end's profile code composes, the economy's
// tuning numbers, the player home ids and the table of the 31 cars. Other code takes these values from
// here instead of repeating the literals. Formats use "{0}" and "{1}" placeholders.
#include <string>
#include <string_view>
#include <vector>

class GameConstants {
 public:
  struct CarConstants {
    std::string carName;  // car id in the saved record and in every per-car key
  };

  // Stored keys and key formats.
  static constexpr std::string_view PlayerCarKey = "PlayerCar";
  static constexpr std::string_view ChosenCarModelKey = "carName";
  static constexpr std::string_view TestDriveCar = "TestDriveCar";
  static constexpr std::string_view IsTestDrive = "IsTestDrive";
  static constexpr std::string_view IsUnlocked = "{0}_opened";
  static constexpr std::string_view IsCarTestDriveWasTaken = "{0}_test_drive_was_taken";
  static constexpr std::string_view IsNewCarGarageClicked = "{0}_new_car_garage_clicked";
  static constexpr std::string_view AdsWatchedToUnlock = "ads_count_watched_to_unlock_{0}";
  static constexpr std::string_view UpgradeInstalled = "car_{0}_upgrade_{1}_level_installed";
  static constexpr std::string_view IsCoinCollected = "coin_{0}_collected_map_{1}";
  static constexpr std::string_view TotalCoinsCollectedOnMap = "coins_collected_on_map_{0}";
  static constexpr std::string_view BestJumpDistanceOnMap = "_best_jump_on_map_{0}";
  static constexpr std::string_view BestLaunchSpeedOnMap = "_best_launchspeed_on_map_{0}";
  static constexpr std::string_view TotalCrashScore = "total_crash_score";
  static constexpr std::string_view BestCrash = "best_crash";
  static constexpr std::string_view BestCombo = "best_combo";
  static constexpr std::string_view TrialStars = "stars_trial_{0}";
  static constexpr std::string_view DerbyTrialStars = "stars_trial_derby_{0}";
  static constexpr std::string_view CrashQuest = "CrashQuestCompleted";
  static constexpr std::string_view AgeConsent = "AgeConsent";
  static constexpr std::string_view AgeConsentAsked = "AgeConsentAsked";
  static constexpr std::string_view GraphicQuality = "GraphicQuality";
  static constexpr std::string_view DayilyRewardDayCollected = "DayilyRewardDayCollected";
  static constexpr std::string_view PlayerName = "PlayerName";
  static constexpr std::string_view PlayerHome = "PlayerHome";
  static constexpr std::string_view PlayerMoney = "PlayerMoney";
  static constexpr std::string_view PlayerMoneyTotal = "PlayerMoneyTotal";
  static constexpr std::string_view PlayerExperience = "PlayerExperience";

  // Upgrade names (the {1} of UpgradeInstalled).
  static constexpr std::string_view EngineUpgradeName = "engine";
  static constexpr std::string_view NitroUpgradeName = "nitro";
  static constexpr std::string_view SteeringUpgradeName = "steer";
  static constexpr std::string_view DurabilityUpgradeName = "durability";

  // Garage upgrade item labels.
  static constexpr std::string_view UpgradeItemInstalled = "{0}\nINSTALLED";
  static constexpr std::string_view UpgradeItemLocked = "REQUIRE\n{0}";

  // Tuning numbers.
  static constexpr float LevelExperienceAmountStep = 2000.f;
  static constexpr float UpgradeStepValue = 0.04f;
  static constexpr int UpgradeTotalSteps = 10;
  static constexpr float UpgradeStartCost = 250.f;
  static constexpr float FreeMoneyButtonReward = 1000.f;
  static constexpr float CoinCollectedReward = 500.f;
  static constexpr float MaximumEngineValue = 260.f;
  static constexpr float MaximumControlValue = 40.f;
  static constexpr float MaximumNitroValue = 200.f;
  static constexpr float MaximumDurabilityValue = 150.f;
  static constexpr float SlowMoTime = 10.f;
  static constexpr float BarrelExplosionDamage = 15.f;
  static constexpr int TotalCoinsOnNEWFREEMODE = 275;
  static constexpr int TotalCoinsOnFREEMODEINDUSTRIAL = 179;
  static constexpr int TotalCoinsOnCRASHARENA1 = 145;
  static constexpr int NEWFREEMODETrialsCount = 51;
  static constexpr int DerbyTrialsCount = 15;
  static constexpr float CrashQuestTarget = 50000.f;
  static constexpr float CrashQuestReward = 50000.f;
  static constexpr float FlipScoreReward = 50.f;
  static constexpr float BarrelrollScoreReward = 50.f;
  static constexpr int MaxDerbyEnemiesCount = 3;

  // Player home ids.
  static constexpr std::string_view HomeUsa = "home_usa";
  static constexpr std::string_view HomeRus = "home_rus";
  static constexpr std::string_view HomeCn = "home_cn";
  static constexpr std::string_view HomeBr = "home_br";
  static constexpr std::string_view HomeFr = "home_fr";
  static constexpr std::string_view HomeGe = "home_ge";
  static constexpr std::string_view HomeSp = "home_sp";
  static constexpr std::string_view HomeTr = "home_tr";
  static constexpr std::string_view DefaultHome = HomeUsa;

  // The 31 cars, in table order.
  static const std::vector<CarConstants>& Cars();
  // The two cars owned from the start; the first is the default selected and test-drive car.
  static const std::vector<std::string>& DefaultCars();

  // Fills a key format's "{0}" and "{1}" placeholders.
  static std::string Key(std::string_view format, std::string_view arg0, std::string_view arg1 = {});
  static std::string Key(std::string_view format, int arg0, std::string_view arg1 = {});
};
