// The start-up sequencer and the loading overlay.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/appflow/startup/LoadingScreen.h"
#include "game/appflow/startup/PluginInitializer.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// MakeOverlay keeps the root object in the fixture so that the tests can watch the overlay switch
// it on and off.
class OverlayTest : public engine::test::EngineTest {
 protected:
  // Its fields are set before it wakes, as a scene sets them.
  LoadingScreen* MakeOverlay() {
    GameObject* host = GameObject::Create("Overlay");
    host->SetActive(false);
    root = GameObject::Create("Root", host->transform());
    // The root starts switched off, so finding it active later can only mean that the overlay
    // showed it.
    root->SetActive(false);
    auto* o = host->AddComponent<LoadingScreen>();
    o->dontDestroy = true;
    o->loadingScreen = root;
    o->progressBarUI = GameObject::Create("Bar", host->transform())->AddComponent<engine::UISprite>();
    o->loadingLabel = GameObject::Create("Label", host->transform())->AddComponent<engine::UILabel>();
    o->loadingLabel->SetText("Loading");
    host->SetActive(true);
    return o;
  }
  GameObject* root = nullptr;
};

TEST_F(OverlayTest, TheBarNeverMovesBack) {
  LoadingScreen* o = MakeOverlay();
  // A value below the highest so far is ignored: 0.2 after 0.4 leaves the bar at 0.4. The 0.3 sent
  // after Hide is below 0.4 as well, so it shows that the highest value outlives hiding.
  o->UpdateProgress(0.4f);
  o->UpdateProgress(0.2f);
  EXPECT_FLOAT_EQ(o->progressBarUI->fillAmount(), 0.4f);
  o->Hide();
  o->UpdateProgress(0.3f);
  EXPECT_FLOAT_EQ(o->progressBarUI->fillAmount(), 0.4f) << "hiding does not reset the bar";
}

TEST_F(OverlayTest, ShowsWhileALoadRunsOverBuildSceneZeroOnly) {
  engine::SceneManager::Register("Zero", [](engine::Scene&) {});
  engine::SceneManager::Register("One", [](engine::Scene&) {});
  engine::SceneManager::Register("Two", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Zero");
  Frames(1);
  LoadingScreen* o = MakeOverlay();
  auto op = engine::SceneManager::LoadSceneAsync("One");
  // Holding back activation keeps the load pending, so the next two frames look at the overlay in
  // the middle of a load. Once activation is allowed the load can finish, and the root and the
  // static flag must both go back to off.
  op->allowSceneActivation = false;
  Frames(2);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(LoadingScreen::isShown);
  op->allowSceneActivation = true;
  Frames(2);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(LoadingScreen::isShown);
  // Scene One is current by now, so this load, held open in the same way, starts from a scene
  // other than the first. The overlay must have outlived the scene change for these checks to
  // reach it.
  engine::SceneManager::LoadSceneAsync("Two")->allowSceneActivation = false;
  Frames(2);
  EXPECT_FALSE(root->activeSelf()) << "a load over another scene shows nothing";
  (void)o;
}

TEST_F(OverlayTest, DotsCountUpOncePerRealSecondAndStartAgain) {
  LoadingScreen* o = MakeOverlay();
  engine::Time::SetTimeScale(0.f);  // real time drives the dots
  GameObject* loader = GameObject::Create("Loader");
  o->StartLabelUpdate(*loader->AddComponent<engine::Component>());
  // The label runs through four states: one dot, two, three, then the bare caption. The fifth
  // entry shows that the cycle begins again.
  const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
  for (const char* text : expected) {
    engine::Loop::RunFor(1.f);
    EXPECT_EQ(o->loadingLabel->text(), text);
  }
  // The first pass was started on the loader's component. With the loader destroyed, the sixth
  // second must still add a dot, taking the text from one dot to two.
  engine::Destroy(loader);
  engine::Loop::RunFor(1.f);
  EXPECT_EQ(o->loadingLabel->text(), "Loading..") << "later passes run on the overlay itself";
  o->Hide();
  engine::Loop::RunFor(2.f);
  EXPECT_EQ(o->loadingLabel->text(), "Loading") << "hiding stops the dots";
}

TEST_F(OverlayTest, ASecondOverlayRemovesItselfAndTheFirstKeepsItsBar) {
  LoadingScreen* first = MakeOverlay();
  first->UpdateProgress(0.6f);
  MakeOverlay();
  // The frame gives the second overlay time to be gone before the overlays are counted.
  Frames(1);
  EXPECT_EQ(LoadingScreen::Instance.get(), first);
  EXPECT_FLOAT_EQ(first->shownProgress(), 0.6f);
  EXPECT_EQ(engine::FindObjectsOfType<LoadingScreen>().size(), 1u);
}

// Plain objects stand in for the two services and the scene loader, and the tests read little more
// than whether each is active. They are created active, so in the staged tests it is the sequencer
// that has to switch them off first.
class SequencerTest : public engine::test::EngineTest {
 protected:
  // Fields are set before the creation callbacks run, as a scene sets them.
  PluginInitializer* Build(bool useInitializer, float timeout = 6.f) {
    // The two settings are captured by value and the objects are written through the fixture,
    // because the lambda runs at the scene load and not here. The members are therefore valid only
    // after Build has loaded the scene.
    engine::SceneManager::Register("Boot", [this, useInitializer, timeout](engine::Scene&) {
      analytics = GameObject::Create("Analytics");
      ads = GameObject::Create("Ads");
      loading = GameObject::Create("Loading");
      seq = GameObject::Create("Boot")->AddComponent<PluginInitializer>();
      seq->useInitializer = useInitializer;
      seq->serviceTimeout = timeout;
      seq->AnalitycsObject = analytics;
      seq->AdsManagerObject = ads;
      seq->loadingSceneObject = loading;
    });
    engine::SceneManager::LoadScene("Boot");
    Frames(1);
    return seq;
  }
  GameObject *analytics = nullptr, *ads = nullptr, *loading = nullptr;
  PluginInitializer* seq = nullptr;
};

TEST_F(SequencerTest, WithoutTheStagedSequenceAllThreeAreOnAtOnce) {
  Build(false);
  EXPECT_TRUE(analytics->activeSelf());
  EXPECT_TRUE(ads->activeSelf());
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_FLOAT_EQ(seq->currentProgress(), 0.f);
}

TEST_F(SequencerTest, StagesWaitForTheirEventsInOrderAndRestOnTheirPlateaus) {
  Build(true);
  EXPECT_FALSE(analytics->activeSelf());
  // Running 1.1 s gets past the opening wait, so analytics is on. The adverts object stays off
  // until the analytics event arrives.
  engine::Loop::RunFor(1.1f);
  EXPECT_TRUE(analytics->activeSelf());
  EXPECT_FALSE(ads->activeSelf());
  Analytics::OnAnalyticsInit.Invoke();
  Frames(2);
  EXPECT_TRUE(ads->activeSelf());
  EXPECT_GE(seq->currentProgress(), 0.25f);
  EXPECT_LE(seq->currentProgress(), 0.35f);
  EXPECT_FALSE(loading->activeSelf());
  // Two more seconds stay well below the default timeout of 6 s, so the stage cannot have ended by
  // giving up.
  engine::Loop::RunFor(2.f);
  EXPECT_FALSE(loading->activeSelf()) << "the scene load waits for the advert event";
  // No frame runs between the event and the check, so the handler has to switch the loading object
  // on within Invoke itself.
  AdsManager::OnAdsInitEvent.Invoke();
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_GE(seq->currentProgress(), 0.55f);
  EXPECT_LE(seq->currentProgress(), 0.65f);
}

TEST_F(SequencerTest, AServiceThatNeverReportsIsGivenUpOnAndTheBarStillRises) {
  Build(true, 3.f);
  float last = 0.f;
  // At 60 frames a second the limit is nine seconds, which leaves room for the opening wait and
  // two timeouts of 3 s. Progress is compared with the previous frame each time, so a single step
  // back fails the test.
  for (int i = 0; i < 60 * 9 && !loading->activeSelf(); ++i) {
    Frames(1);
    EXPECT_GE(seq->currentProgress(), last);
    last = seq->currentProgress();
  }
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_TRUE(log.Contains("[PluginInitializer] analytics did not report ready within 3 s"));
  EXPECT_TRUE(log.Contains("[PluginInitializer] adverts did not report ready within 3 s"));
  EXPECT_GE(last, 0.55f);
}

TEST_F(SequencerTest, AnEventAfterTheSequencerIsGoneReachesNothing) {
  Build(true);
  engine::Loop::RunFor(1.1f);
  // The events are static and outlive the sequencer. It is destroyed in the middle of its
  // sequence, so handlers left behind would be called on a dead object; the counts of 0 show that
  // they were removed.
  engine::Destroy(seq->gameObject());
  Frames(1);
  Analytics::OnAnalyticsInit.Invoke();
  AdsManager::OnAdsInitEvent.Invoke();
  EXPECT_EQ(Analytics::OnAnalyticsInit.Count(), 0);
  EXPECT_EQ(AdsManager::OnAdsInitEvent.Count(), 0);
}

}  // namespace
