// The dummy choice and placing, the start countdowns and the debris clean-up.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/levelselectpanel/levelSelect.h"
#include "game/crashtests/ui/CountdownLamps.h"
#include "game/crashtests/ui/CountdownTimer.h"
#include "game/modes/fractures/FracturesClear.h"
#include "game/crashtests/ui/Lamp.h"
#include "game/crashtests/ui/LevelCanvasController.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Runs small crash-test components frame by frame and compares what they show with what is
// expected: the browsing of dummies, the placing of the chosen one, two start countdowns and the
// delayed removal of debris. The fixture builds its scene through a registered builder that hands
// the chooser back to the tests. The stored "Maneken" number links the two dummy tests: the
// chooser writes it and the loader reads it. Sixty frames stand for one second in the timed tests.
class DummyChoiceTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::Register("Choice", [this](engine::Scene&) {
      GameObject::Create("Loader")->AddComponent<SceneLoader>();
      chooser = GameObject::Create("Chooser")->AddComponent<ManekenChoose>();
      chooser->CS = GameObject::Create("Cam")->AddComponent<CameraSlide>();
      chooser->Canvas = GameObject::Create("Canvas");
      for (int i = 0; i < 3; ++i) {
        GameObject* d = GameObject::Create("Dummy" + std::to_string(i));
        d->transform()->SetPosition({0, 0, 10.f * i});
        chooser->Manekens.emplace_back(d->transform());
      }
    });
    // The choice ends in a scene load, so its target has to exist, even if empty.
    engine::SceneManager::Register("Garage", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Choice");
    Frames(2);
  }
  ManekenChoose* chooser = nullptr;
};

TEST_F(DummyChoiceTest, BrowsingWrapsBothWaysAndTheChoiceIsTheDummyInView) {
  EXPECT_EQ(chooser->CS->endPos.get(), chooser->Manekens[0].get());
  // PreviousManeken goes from 0 to 2, the last of three, and NextManeken from 2 to 0. One more
  // step makes 1, the number the choice stores.
  chooser->PreviousManeken();
  EXPECT_EQ(chooser->i, 2);
  EXPECT_EQ(chooser->CS->endPos.get(), chooser->Manekens[2].get());
  chooser->NextManeken();
  EXPECT_EQ(chooser->i, 0);
  chooser->NextManeken();
  chooser->ChooseManeken();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Maneken"), 1);
  EXPECT_FALSE(chooser->Canvas->activeSelf());
  Frames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage") << "the scene after the choice";
}

TEST_F(DummyChoiceTest, LoaderPutsTheChosenDummyOnTheFirstLaunchStandUntilTheGarageIsEntered) {
  // The first pass runs with no "FirstLaunch" key stored, which counts as a first launch and picks
  // SP1 at x = 1; the second stores 0 and gets SP2 at x = 2. The order matters, since a stored 0
  // would still be there for a later pass.
  for (int firstLaunch : {1, 0}) {
    engine::PlayerPrefs::SetInt("Maneken", 2);
    if (firstLaunch == 0) engine::PlayerPrefs::SetInt("FirstLaunch", 0);
    GameObject* sp1 = GameObject::Create("SP1");
    sp1->transform()->SetPosition({1, 0, 0});
    GameObject* sp2 = GameObject::Create("SP2");
    sp2->transform()->SetPosition({2, 0, 0});
    GameObject* g = GameObject::Create("Placer");
    auto* loader = g->AddComponent<ManekenLoader>();
    loader->SP1 = sp1->transform();
    loader->SP2 = sp2->transform();
    for (int i = 0; i < 3; ++i) {
      GameObject* d = GameObject::Create("Shown" + std::to_string(i));
      // All dummies start hidden, so one that is active after the frame was switched on by the
      // loader.
      d->SetActive(false);
      loader->Manekens.emplace_back(d);
    }
    Frames(1);
    EXPECT_EQ(g->transform()->position().x, firstLaunch == 1 ? 1.f : 2.f);
    EXPECT_TRUE(loader->Manekens[2]->activeSelf());
    EXPECT_FALSE(loader->Manekens[0]->activeSelf());
  }
}

class CountdownTest : public engine::test::EngineTest {};

TEST_F(CountdownTest, IconsCountThreeTwoOneInRealTimeEvenWhenPaused) {
  GameObject* g = engine::CreateUiObject("Countdown");
  auto* c = g->AddComponent<CountdownTimer>();
  // The list runs from one to three but is shown from its end, so index 2 comes first.
  for (const char* n : {"one", "two", "three"}) c->numerical.push_back(engine::Sprite::Create(n));
  c->timerIcon = engine::CreateUiObject("Icon", g->transform())->AddComponent<engine::Image>();
  Frames(1);
  EXPECT_FALSE(c->timerIcon->gameObject()->activeSelf());
  // With game time stopped the icons must still change, which a wait in game time would not allow.
  engine::Time::SetTimeScale(0.f);
  c->PauseCountdown();
  Frames(1);
  EXPECT_EQ(c->timerIcon->spriteName(), "three");
  Frames(60);
  EXPECT_EQ(c->timerIcon->spriteName(), "two");
  Frames(60);
  EXPECT_EQ(c->timerIcon->spriteName(), "one");
  Frames(60);
  EXPECT_FALSE(c->timerIcon->gameObject()->activeSelf());
}

TEST_F(CountdownTest, LampsLightRedRedYellowGreenOneGameSecondApart) {
  GameObject* g = GameObject::Create("Lamps");
  auto* lamps = g->AddComponent<CountdownLamps>();
  auto lamp = [](const char* n) { return engine::Ref<Lamp>(GameObject::Create(n)->AddComponent<Lamp>()); };
  lamps->red = {lamp("R")};
  lamps->yellow = {lamp("Y")};
  lamps->green = {lamp("G")};
  Frames(1);
  lamps->StartCountdown();
  Frames(1);
  // A range of 7 is a lit lamp and 0.5 a dimmed one. Red keeps its 7 for two steps, so 120 frames
  // pass before yellow takes over, then 60 more before green.
  EXPECT_EQ(lamps->red[0]->range, 7.f);
  Frames(120);
  EXPECT_EQ(lamps->red[0]->range, 0.5f);
  EXPECT_EQ(lamps->yellow[0]->range, 7.f);
  Frames(60);
  EXPECT_EQ(lamps->yellow[0]->range, 0.5f);
  EXPECT_EQ(lamps->green[0]->range, 7.f);
  Frames(120);
  EXPECT_EQ(lamps->green[0]->range, 7.f) << "the green lights stay lit";
}

class DebrisTest : public engine::test::EngineTest {};

TEST_F(DebrisTest, ClearingDestroysTheFirstPiecesTwoGameSecondsLater) {
  GameObject* g = GameObject::Create("Fractures");
  auto* clear = g->AddComponent<FracturesClear>();
  GameObject* first = GameObject::Create("Glass1 pieces", g->transform());
  GameObject::Create("Glass2 pieces", g->transform());
  // The Ref turns false once its object is destroyed, where the raw pointer would be left
  // dangling.
  engine::Ref<GameObject> firstRef(first);
  clear->ClearFractures();
  EXPECT_TRUE(log.Contains("Clear start"));
  // 110 frames are about 1.83 s and 125 about 2.08 s, so the removal has to fall between them.
  Frames(110);
  EXPECT_TRUE(firstRef);
  Frames(15);
  EXPECT_FALSE(firstRef);
  // Only the first child goes; "Glass2 pieces" is still under the parent.
  EXPECT_EQ(g->transform()->children().size(), 1u);
}

}  // namespace
