#pragma once
// Flags of the current run shared by menus and modes, and four remote switches read once at creation.
// Nothing here is stored.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct DerbyTrialData {
  int DerbyTialId = 0;
  std::string DerbyMapName;
  std::vector<std::string> DerbyTrialBotNames;
  float Reward = 0;
};

class SessionData : public engine::Component {
 public:
  enum class LastMapChoosePosition : int32_t {
    Garage = 0, MainPage = 1, Trials_CrashArena = 2, Trials_Derby = 3, CrashArenas = 4, Derby = 5,
  };

  static inline engine::Ref<SessionData> Instance;

  bool ShowAdmixAds = false;
  bool ShowCrossPromo = false;
  bool ShowBanner = true;
  int GarageLoadsDelay = 3;
  bool DailyRewardWasShown = false;
  int GarageSceneLoads = 0;
  bool StartMission = false;
  int Mission2Start = 0;
  bool IsStartDerbyTrial = false;
  int DerbyTrial2StartIndex = 0;
  std::vector<DerbyTrialData> derbyTrialDatas;  // scene data
  LastMapChoosePosition LastMap = LastMapChoosePosition::Garage;

  void Awake() override;
};
