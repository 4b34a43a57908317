// Both front ends played from their boot scenes with their shipped play scripts, the way the runner
// plays them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/media/Device.h"
#include "game/appflow/SceneLoader2.h"
#include "game/foundation/utils/BuildSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/appflow/startup/LoadingScreen.h"
#include "engine/services/AdMediationSdk.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

std::string PlayPath(const char* name) { return std::string(CRASHGAME_SOURCE_DIR) + "/scenes/appflow/plays/" + name; }

class BootPlay : public engine::test::EngineTest {
 protected:
  // Plays `script` from `scene`, calling `perFrame` before every frame.
  void Play(const char* script, const std::string& scene, const std::function<void()>& perFrame = {}) {
    scenes::RegisterAll();
    // As the runner has it: expectations on everything logged so far.
    engine::PlayScript::RegisterCommand("expect-log", 1, [this](const engine::PlayScript::Line& l) -> std::string {
      return log.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
    });
    engine::PlayScript play;
    std::string why;
    ASSERT_TRUE(play.LoadFile(PlayPath(script), &why)) << why;
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
    for (int frame = 0; frame < 60 * 60 && !play.finished() && !play.quitRequested(); ++frame) {
      engine::PlayScript::BeginFrame();
      play.RunDue(engine::Time::realtimeSinceStartup());
      if (perFrame) perFrame();
      // The analytics check ends on a worker thread: give it wall time while the loop races ahead.
      if (Analytics::Instance && !Analytics::Instance->IsInitialized()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      engine::Loop::StepFrame(1.f / 60.f);
    }
    EXPECT_TRUE(play.finished() || play.quitRequested());
    EXPECT_EQ(play.failures(), 0);
  }

  // Samples the overlay's bar every frame: it never moves back, and each stage rests on its plateau.
  void WatchBar() {
    LoadingScreen* overlay = LoadingScreen::Instance.get();
    if (!overlay || !overlay->progressBarUI) return;
    float now = overlay->progressBarUI->fillAmount();
    EXPECT_GE(now, lastBar_) << "the bar moved back at " << engine::Time::realtimeSinceStartup() << " s";
    lastBar_ = now;
    if (!afterAnalytics_ && log.Contains("Run AdsManager Init!")) {
      afterAnalytics_ = true;
      EXPECT_GE(now, 0.25f);
      EXPECT_LE(now, 0.35f);
    }
    if (!afterAds_ && log.Contains("All init completed!")) {
      afterAds_ = true;
      EXPECT_GE(now, 0.55f);
      EXPECT_LE(now, 0.65f);
    }
  }

  // Index of the first log line containing `part`, or -1.
  int LineOf(const std::string& part) const {
    const auto& e = log.entries();
    for (size_t i = 0; i < e.size(); ++i) {
      if (e[i].message.find(part) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }

  float lastBar_ = 0.f;
  bool afterAnalytics_ = false, afterAds_ = false;
};

TEST_F(BootPlay, AnalyticsThenAdvertsThenTheMenuAndALevelAndBack) {
  Play("Boot.play", scenes::FirstScene(), [this] { WatchBar(); });
  EXPECT_TRUE(afterAnalytics_ && afterAds_);
  EXPECT_LT(LineOf("OnAnalyticsInit!"), LineOf("Run AdsManager Init!"));
  EXPECT_LT(LineOf("Run AdsManager Init!"), LineOf("All init completed!"));
  EXPECT_FALSE(log.Contains("did not report ready")) << "both services reported ready";
  EXPECT_GE(lastBar_, 0.9f) << "the load into the menu carried the bar on";
  EXPECT_EQ(engine::AppInfo::openedUrls(), std::vector<std::string>{BuildSettings::PrivacyPolicyUrl()});
  // The newer loader came with the loading scene and served the level and the menu after it.
  ASSERT_NE(SceneLoader2::Instance(), nullptr);
  EXPECT_TRUE(SceneLoader2::Instance()->IsSceneReady());
}

TEST_F(BootPlay, AdvertsThatNeverReportReadyAreGivenUpOn) {
  engine::AdMediationSdk::SetInitDelay(-1.f);
  Play("Boot.play", scenes::FirstScene(), [this] { WatchBar(); });
  EXPECT_TRUE(log.Contains("[PluginInitializer] adverts did not report ready within 6 s"));
  EXPECT_TRUE(afterAds_);
}

TEST_F(BootPlay, AStoredUnknownSceneNameFallsBackToTheMenu) {
  engine::PlayerPrefs::SetString("SceneName", "Atlantis");
  Play("Boot.play", scenes::FirstScene(), [this] { WatchBar(); });
  EXPECT_TRUE(log.Contains("[TarvLoadScene] no scene named 'Atlantis'; loading 1_Select instead"));
}

TEST_F(BootPlay, TheCrashTestFrontEndBootsThroughItsLoaderIntoTheGarage) {
  Play("CrashTestBoot.play", scenes::CrashTestFrontEnd());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
  // The dummy choice came through the newer loader, which declared it ready.
  ASSERT_NE(SceneLoader2::Instance(), nullptr);
  EXPECT_TRUE(SceneLoader2::Instance()->IsSceneReady());
}

}  // namespace
