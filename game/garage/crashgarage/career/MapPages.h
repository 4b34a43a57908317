#pragma once
// The garage's map page: the career's progress (trials with stars, stars and percent per series, the
// map coins), the one-time crash-points quest, the store link; and the map buttons that load a free
// map with its coin and record figures.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MapChoosePage : public engine::Component {
 public:
  int CrashArenaTrialsCompleted = 0, CrashArenaTrialsStars = 0, DerbyTrialsCompleted = 0, DerbyTrialsStars = 0;
  // Each is filled only when the scene sets it.
  engine::Ref<engine::Text> MainPageTrialsCompletedMainPageText, MainPageTrialsTotalMainPageText,
      MainPageCurrentStarsCount, MainPageTotalStarsCount, CrashArenaSeriesPageTrialsCompletedPercentText,
      CrashArenaSeriesPageCurrentStarsCount, CrashArenaSeriesPageTotalStarsCount,
      CrashArenaSeriesPageCurrentTrialsCount, CrashArenaSeriesPageTotalTrialsCount,
      DerbySeriesPageTrialsCompletedPercentText, DerbySeriesPageCurrentStarsCount, DerbySeriesPageTotalStarsCount,
      DerbySeriesPageCurrentTrialsCount, DerbySeriesPageTotalTrialsCount, CrashArenasTotalCollectedCoinsCountText,
      CrashArenasTotalAvailableCoinsCountText, NEWFREEMODESerieCompletedPercentText,
      NEWFREEMODESeriePageCurrentStarsCount, NEWFREEMODESeriePageTotalStarsCount, DerbySerieCompletedPercentText,
      DerbySeriePageCurrentStarsCount, DerbySeriePageTotalStarsCount;

  // The store's details page of this app.
  void OpenAppPage();
  // The store page of the app the cross-promotion settings promote.
  void OpenCrossPromoAppPage();

  void Start() override;
  std::string_view TypeName() const override { return "MapChoosePage"; }

 private:
  void PayCrashPointsQuest();
};

class OpenMapItem : public engine::Component {
 public:
  std::string MapName;
  engine::Ref<engine::Text> CurrentCoinsCollectedText, TotalCoinsText;
  engine::Ref<engine::Slider> coinsBar;
  engine::Ref<engine::Text> bestJumpDistanceText, bestLaunchSpeedText;

  // Bound to the map button: a plain map, no trial.
  void LoadMap();

  void Start() override;
  std::string_view TypeName() const override { return "OpenMapItem"; }
};
