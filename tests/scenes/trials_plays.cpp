// The trial maps played from their shipped scripts: the crash arena's trick combo paid at twice its
// points with the pop-up showing the points, its slow-motion, repair and pause panels; the derby against
// computer cars won and paid by its formula.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/carcontainer/DerbyBotsContainer.h"
#include "game/modes/crashpanels/GameOverPanel.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "tests/scenes/ScenePlayTest.h"

namespace {

class TrialPlays : public scenes::test::ScenePlayTest {
 protected:
  void SetUp() override {
    ScenePlayTest::SetUp();
    // As the runner has it: expectations on everything logged so far.
    engine::PlayScript::RegisterCommand("expect-log", 1, [this](const engine::PlayScript::Line& l) -> std::string {
      // An empty string passes the script's line, and other text is the reason it failed. The
      // command captures this fixture, so it is usable only while the fixture lives, and each
      // SetUp registers it again.
      return log.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
    });
  }
  // Plays the map's script the way the runner does, calling `watch` with the script's time each frame.
  void Play(const std::string& scene, float seconds, const std::function<void(double)>& watch = {}) {
    engine::PlayScript script;
    std::string why;
    // A failed ASSERT leaves only this helper. The calling test still runs its own checks, with
    // its watched values at their starting marks.
    ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/trials/plays/" + scene + ".play", &why)) << why;
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
    // The frame count is the limit, 30 seconds being 1800 steps. A script that hangs runs out of
    // frames and fails the check after the loop instead of blocking the suite.
    for (int frame = 0; frame < static_cast<int>(60 * seconds) && !script.finished() && !script.quitRequested(); ++frame) {
      engine::PlayScript::BeginFrame();
      const double now = engine::Time::realtimeSinceStartup();
      script.RunDue(now);
      // Called after the script's due commands and before the step, so it sees what the last frame
      // left plus what those commands have just changed.
      if (watch) watch(now);
      engine::Loop::StepFrame(1.f / 60.f);
    }
    EXPECT_TRUE(script.finished() || script.quitRequested());
    EXPECT_EQ(script.failures(), 0);
    for (const auto& e : log.entries()) {
      if (e.message.find("[PlayScript]") != std::string::npos) ADD_FAILURE() << e.message;
    }
  }
};

TEST_F(TrialPlays, CrashArenaPaysTheComboTwiceAndItsPanelsDoWhatTheySay) {
  // The -1 marks a value not seen yet. The callback tests hpAfterRepair against it, so hit points
  // must not go below zero for that to work.
  float hpBeforeRepair = -1.f, hpAfterRepair = -1.f, fullHp = -1.f;
  Play("CrashArena", 30.f, [&](double now) {
    CarContainer* c = CarContainer::Instance.get();
    CarHealth* health = c && c->currCar ? c->currCar->GetComponent<CarHealth>() : nullptr;
    if (!health) return;
    // Overwritten on each frame before 17.4 s, so the last reading stays, while the next line
    // keeps only the first reading after 18.0 s. The gap leaves room for the repair, and both
    // times depend on the timing of the script.
    if (now < 17.4) hpBeforeRepair = health->CarHp();
    if (now > 18.0 && hpAfterRepair < 0.f) hpAfterRepair = health->CarHp();
    fullHp = health->originalCarHP();
  });
  // One combo of about 45.7 points (the pop-up read 46): twice that in money and experience, once.
  EXPECT_NEAR(GameData::Money(), 91.4f, 0.1f);
  EXPECT_FLOAT_EQ(GameData::TotalExp(), GameData::Money());
  EXPECT_GE(GameData::BestCombo(), 1);
  EXPECT_GT(GameData::TotalCrashScore(), 30);
  EXPECT_LT(hpBeforeRepair, fullHp) << "the crash cost hit points";
  EXPECT_FLOAT_EQ(hpAfterRepair, fullHp) << "the video's repair restored them";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(TrialPlays, DerbyArenaIsWonAgainstTheChosenComputerCarAndPaidByItsFormula) {
  size_t bots = 0;
  bool chasing = false, won = false;
  int wrecked = -1;
  float roundTime = -1.f, paid = -1.f, paidExp = -1.f, doubled = -1.f;
  // The run ends in the garage scene, so what the checks need from the derby is copied out while
  // its scene is still up.
  Play("DerbyArena1", 60.f, [&](double) {
    DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get();
    GameOverPanel* over = GameOverPanel::Instance.get();
    if (!derby) return;
    // Taken during the round only, before the game-over panel shows. The values from the last such
    // frame are the ones checked.
    if (derby->gameInProgress() && !(over && over->shown())) {
      bots = derby->carHealths().size();
      chasing = derby->BotsCount == 1;
    }
    // Runs once, on the first frame that finds the panel shown, because paid is no longer negative
    // afterwards. The money read here is the round's pay before the video adds to it.
    if (over && over->shown() && paid < 0.f) {
      won = derby->AllBotsCrashed();
      wrecked = derby->botsCrashed;
      roundTime = derby->time;
      paid = GameData::Money();
      paidExp = GameData::TotalExp();
    }
    // On the frame that sets paid the two amounts are equal, so this catches only a later rise.
    if (paid > 0.f && GameData::Money() > paid) doubled = GameData::Money();
  });
  EXPECT_EQ(bots, 1u) << "one computer car chosen on the start panel";
  EXPECT_TRUE(chasing);
  EXPECT_TRUE(won);
  EXPECT_EQ(wrecked, 1);
  EXPECT_GT(roundTime, 10.f) << "the round clock ran from the start to the wreck";
  EXPECT_LT(roundTime, 60.f);
  // One wreck and a 30 s round would give 2 * (200 + 30) = 460, and the video would bring the
  // money to 920.
  const float pay = 2.f * (200.f * static_cast<float>(wrecked) + roundTime);
  EXPECT_NEAR(paid, pay, 0.01f);
  EXPECT_NEAR(paidExp, pay, 0.01f);
  EXPECT_NEAR(doubled, 2.f * pay, 0.01f) << "the video paid the derby's money once more";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
