/*
 * Fills the start screen's best and the end panel of a crash test, and leaves the level by hiding
 * one object before the load is asked for.
 */
#include "game/crashtests/level/LevelEndScreens.h"

#include "engine/core/Routine.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"

using namespace crashtests;

void LevelEndScreens::ShowBest(int stars, const std::string& record) {
  ResetStars(EndStars, emptyStar);
  ResetStars(Stars, emptyStar);
  FillStars(Stars, stars, fullStar);
  if (startRecord) startRecord->SetText(record);
}

void LevelEndScreens::ShowFigures(const Figures& f) {
  // The figures are added to the text the labels already hold, so this is meant to run once per
  // run.
  Append(CrashSpeedString.get(), f.speed + "km/h");
  Append(CarDeformString.get(), f.deformation + "%");
  Append(ChanceToSurviveString.get(), f.survival + "%");
  ShowEndPanel(roundEndPanel.get());
  CountFinishedLevel();
}

LevelEndScreens::Figures LevelEndScreens::RoughFigures(float speed) {
  FakeStats stats = DrawFakeStats(speed);
  return {std::to_string(Whole(speed)), GeneralFloat(stats.deformation), GeneralFloat(stats.survival)};
}

namespace {
// The panel reference is passed by value because the routine outlives the call that starts it. It
// runs on the owner component, since LevelEndScreens is a plain struct with no routines of its
// own.
engine::Routine RateUsAfter(engine::Ref<engine::GameObject> panel, bool realTime) {
  if (realTime) {
    co_await engine::WaitForSecondsRealtime{1.f};
  } else {
    co_await engine::WaitForSeconds{1.f};
  }
  SetActive(panel, true);
}
}  // namespace

void LevelEndScreens::ShowRateUsLater(engine::Component& owner, bool realTime) {
  owner.StartCoroutine(RateUsAfter(rateUsPanel, realTime));
}

namespace crashtests {
void Leave(std::optional<std::string> scene, engine::GameObject* hideFirst) {
  if (hideFirst) hideFirst->SetActive(false);
  LoadLevel(std::move(scene));
}
}  // namespace crashtests
