// The phases each crash test passes from the start button to its end panel, and the HUD that follows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTest.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using P = CrashTestPhase;

// One row of the table: the scene to load and the exact list of phase changes its run must
// announce. StartScreen is left out because it is already current before the test begins to
// listen.
struct PhaseRun {
  const char* scene;
  std::vector<P> phases;
};

// The rows differ after Impact: the two scenes without SlowMotion and CameraSlide go straight to
// EndPanel, while RampCrashTest has only the slide and both HeadOnCarCrashTest and
// SideImpact2CarsCrashTest only the slow motion. A scene that gains or loses a phase needs its row
// changed.
const PhaseRun kRuns[] = {
    {"WallCrashTest", {P::CountDown, P::Drive, P::Impact, P::SlowMotion, P::CameraSlide, P::EndPanel}},
    {"ManyWallsCrashTest", {P::CountDown, P::Drive, P::Impact, P::SlowMotion, P::CameraSlide, P::EndPanel}},
    {"GlassWallCrashTest", {P::CountDown, P::Drive, P::Impact, P::SlowMotion, P::CameraSlide, P::EndPanel}},
    {"HeadOnCarCrashTest", {P::CountDown, P::Drive, P::Impact, P::SlowMotion, P::EndPanel}},
    {"RampCrashTest", {P::CountDown, P::Drive, P::Impact, P::CameraSlide, P::EndPanel}},
    {"SideImpactCrashTest", {P::CountDown, P::Drive, P::Impact, P::EndPanel}},
    {"HeadOnCrashTest", {P::CountDown, P::Drive, P::Impact, P::EndPanel}},
    {"SideImpact2CarsCrashTest", {P::CountDown, P::Drive, P::Impact, P::SlowMotion, P::EndPanel}},
};

// GoogleTest finds this by argument lookup and prints the scene name for a failing row instead of
// its raw bytes.
void PrintTo(const PhaseRun& r, std::ostream* os) { *os << r.scene; }

// Joins the phase names with ", " so that two runs compare as text and a mismatch shows both
// sequences in words.
std::string Names(const std::vector<P>& phases) {
  std::string out;
  for (P p : phases) out += std::string(out.empty() ? "" : ", ") + std::string(PhaseName(p));
  return out;
}

class CrashTestPhases : public engine::test::EngineTest, public ::testing::WithParamInterface<PhaseRun> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
  }
};

TEST_P(CrashTestPhases, RunPassesItsPhasesInOrderAndTheHudFollows) {
  const PhaseRun& r = GetParam();
  ASSERT_TRUE(engine::SceneManager::LoadScene(r.scene));
  Frames(30);
  EXPECT_EQ(CrashTestLevel::Current(), P::StartScreen);
  // A missing object counts as not visible, so the two EXPECT_FALSE checks below also pass when
  // the object does not exist.
  auto visible = [](const char* path) {
    engine::GameObject* g = engine::GameObject::Find(path);
    return g && g->activeInHierarchy();
  };
  // The start screen stands alone: no end panel, and the level select only once opened.
  EXPECT_TRUE(visible("Canvas/StartScreen/StartButton"));
  EXPECT_FALSE(visible("Canvas/EndPanel"));
  EXPECT_FALSE(visible("Canvas/LevelSelect"));

  std::vector<P> seen;
  std::vector<std::string> hudFaults, panelFaults;
  engine::GameObject* watcher = engine::GameObject::Create("PhaseWatcher");
  // Subscribed before the click, so the first change recorded is the one the start button causes.
  // The checks run inside the notification: the HUD must already match the new phase when this
  // listener is called, not a frame later.
  CrashTestLevel::changed().Add(watcher, [&](P p) {
    seen.push_back(p);
    engine::GameObject* pause = engine::GameObject::Find("Canvas/PauseButton");
    // Reads the button's own flag, whatever its parents are. A missing button counts as hidden,
    // which is a fault in Drive alone.
    bool shown = pause && pause->activeSelf();
    if (shown != (p == P::Drive)) hudFaults.push_back(std::string(PhaseName(p)));
    engine::GameObject* end = engine::GameObject::Find("Canvas/EndPanel");
    // The panel is judged through its whole parent chain, and a phase where it cannot be found is
    // not recorded as a fault.
    if (end && end->activeInHierarchy() != (p == P::EndPanel)) panelFaults.push_back(std::string(PhaseName(p)));
  });
  ASSERT_TRUE(engine::UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return CrashTestLevel::Current() == P::EndPanel; }, 120.f))
      << r.scene << " stopped at " << PhaseName(CrashTestLevel::Current()) << " after " << Names(seen);
  EXPECT_EQ(Names(seen), Names(r.phases));
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(hudFaults.empty()) << "the pause button is wrong in: " << hudFaults.front();
  EXPECT_TRUE(panelFaults.empty()) << "the end panel is wrong in: " << panelFaults.front();
  EXPECT_TRUE(engine::GameObject::Find("Canvas/EndPanel")->activeInHierarchy());
}

// The scene name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EightTests, CrashTestPhases, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<PhaseRun>& i) { return std::string(i.param.scene); });

}  // namespace
