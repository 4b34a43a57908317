#pragma once
// The base of the shipped-play tests: the advert and analytics stand-ins start fresh and every scene is
// registered, as at the runner's start.
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "game/services/AdsManager.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace scenes::test {

class ScenePlayTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    engine::AdMediationSdk::ResetForTests();
    engine::EngineAnalytics::ResetForTests();
    engine::AnalyticsSdk::ResetForTests();
    scenes::RegisterAll();
  }
  void TearDown() override {
    AdsManager::ResetForTests();
    EngineTest::TearDown();
  }
};

}  // namespace scenes::test
