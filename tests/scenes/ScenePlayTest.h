#pragma once
// The base of the shipped-play tests: the advert and analytics stand-ins start fresh and every scene is
// registered, as at the runner's start.
#include <string>

#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "game/services/AdsManager.h"
#include "scenes/AllScenes.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

namespace scenes::test {

class ScenePlayTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test_support::ResetServiceStandIns();
    scenes::RegisterAll();
  }
  void TearDown() override {
    AdsManager::ResetForTests();
    EngineTest::TearDown();
  }
  // Plays `script` at 60 frames a second for at most `seconds`: it must quit with no failing line.
  void PlayToQuit(engine::PlayScript& script, float seconds) {
    for (int frame = 0; frame < static_cast<int>(60 * seconds) && !script.finished() && !script.quitRequested();
         ++frame) {
      engine::PlayScript::BeginFrame();
      script.RunDue(engine::Time::realtimeSinceStartup());
      engine::Loop::StepFrame(1.f / 60.f);
    }
    EXPECT_TRUE(script.quitRequested());
    EXPECT_EQ(script.failures(), 0);
    for (const auto& e : log.entries()) {
      if (e.message.find("[PlayScript]") != std::string::npos) ADD_FAILURE() << e.message;
    }
  }
};

}  // namespace scenes::test
