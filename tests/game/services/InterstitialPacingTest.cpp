#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/services/GameServices.h"
#include "game/services/AdsLocker.h"
#include "game/services/AdsManager.h"
#include "game/services/AdvertPlacements.h"
#include "game/services/CustomAnalitycsEvents.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/AdMobScript.h"
#include "game/services/InterstitialTimer.h"
#include "game/services/SkarnUtilities.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

class Waiter : public engine::Component {
 public:
  int runs = 0;
};

class InterstitialPacingTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    engine::RemoteSwitches::ResetForTests();
    auto* counted = engine::GameObject::Create("Counted")->AddComponent<CustomAnalitycsEvents>();
    CustomEvent e;
    e.loggingType = CE_LoggingType::Continous;
    counted->events = {e};
    test_support::StartAdverts();
  }
  // Interstitial requests that passed the facade: the counted event advances once per request.
  static int Requests() { return PlayerPrefs::GetInt("CustomEvent_InterstitialCount"); }
  static void RunGame(float seconds) { engine::Loop::RunFor(seconds / std::max(engine::Time::timeScale(), 1e-6f)); }
};

TEST_F(InterstitialPacingTest, PacedRequestsKeepTheGapAndInstantOnesIgnoreIt) {
  AdsManager::ShowInterstitial(false);
  AdsManager::ShowInterstitial(false);  // inside the gap
  EXPECT_EQ(Requests(), 1);
  AdsManager::ShowInterstitial(true);  // goes through and leaves the gate closed
  EXPECT_EQ(Requests(), 2);
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
  engine::Loop::RunFor(59.5f);
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
  engine::Loop::RunFor(1.f);
  EXPECT_TRUE(AdsManager::CanShowInterstitial());
  AdsManager::ShowInterstitial(false);
  EXPECT_EQ(Requests(), 3);
  EXPECT_EQ(engine::AdMediationSdk::CountCalls("ShowInterstitial"), 0);  // this game never displays one
}

TEST_F(InterstitialPacingTest, TheGapCountsGameTime) {
  AdsManager::ShowInterstitial(false);
  engine::Time::SetTimeScale(0);
  engine::Loop::RunFor(120);
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
  engine::Time::SetTimeScale(0.5f);
  engine::Loop::RunFor(119);  // 59.5 s of game time
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
  engine::Loop::RunFor(2);
  EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(InterstitialPacingTest, RestartingTheTimerCancelsThePendingReopening) {
  AdsManager::ShowInterstitial(false);  // would reopen at 60 s
  engine::Loop::RunFor(50);
  AdsManager::RestartInterstitialTimer();  // now at 110 s
  engine::Loop::RunFor(20);
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
  engine::Loop::RunFor(41);
  EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(InterstitialPacingTest, WaitingCallbacksStayBoundedAndTheRunnerIsSubscribedOnce) {
  auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
  auto* gone = engine::GameObject::Create("Gone")->AddComponent<Waiter>();
  int goneRuns = 0;
  AdsManager::ShowInterstitial(true, RewardCallback(gone, [&] { ++goneRuns; }));
  engine::Destroy(gone->gameObject());
  for (int i = 0; i < 40; ++i) AdsManager::ShowInterstitial(true, RewardCallback(waiter, [waiter] { ++waiter->runs; }));
  EXPECT_EQ(AdsManager::WaitingInterstitialCallbacks(), AdsManager::kMaxWaitingInterstitialCallbacks);
  EXPECT_EQ(AdsManager::adsScript->OnInterstitialPlayed.Count(), 1);
  EXPECT_TRUE(log.Contains("[AdsManager] too many callbacks wait for an interstitial"));

  AdsManager::adsScript->OnInterstitialPlayedInvoke();  // an interstitial displayed
  EXPECT_EQ(waiter->runs, static_cast<int>(AdsManager::kMaxWaitingInterstitialCallbacks));
  EXPECT_EQ(goneRuns, 0);
  EXPECT_EQ(AdsManager::WaitingInterstitialCallbacks(), 0u);
  EXPECT_EQ(AdsManager::adsScript->OnInterstitialPlayed.Count(), 0);
}

TEST_F(InterstitialPacingTest, GarageEntriesAskFromTheSecondOnAndTheGatePassesOne) {
  auto* locker = engine::GameObject::Create("Locker")->AddComponent<AdsLocker>();
  locker->IntSelect();
  EXPECT_EQ(Requests(), 0);
  locker->IntSelect();
  locker->IntSelect();
  EXPECT_EQ(Requests(), 1);
  locker->SetIntAvailable(false);
  engine::Loop::RunFor(61);
  locker->ShowIntBanner();
  locker->ShowIntNoTimer();
  EXPECT_EQ(Requests(), 1);
}

TEST_F(InterstitialPacingTest, LoseCounterFiresAtItsThreshold) {
  for (bool newRules : {false, true}) {
    auto* locker = engine::GameObject::Create("Locker")->AddComponent<AdsLocker>();
    locker->isNewInt = newRules;
    const int threshold = newRules ? 2 : 5;
    const int before = Requests();
    for (int i = 1; i < threshold; ++i) {
      locker->AddLoseCounter(1);
      locker->TryLoseInt();
    }
    EXPECT_EQ(Requests(), before) << "new rules " << newRules;
    locker->AddLoseCounter(1);
    locker->TryLoseInt();
    EXPECT_EQ(Requests(), before + 1) << "new rules " << newRules;
    EXPECT_EQ(locker->loseCounter, 0);
    EXPECT_TRUE(log.Contains("Bunner Lose!"));
    engine::Destroy(locker->gameObject());
    Frames(1);
  }
}

TEST_F(InterstitialPacingTest, OneInstanceOfEachAdvertSingleton) {
  auto* locker = engine::GameObject::Create("Locker")->AddComponent<AdsLocker>();
  auto* utilities = engine::GameObject::Create("Utilities")->AddComponent<SkarnUtilities>();
  auto* admob = engine::GameObject::Create("AdMob")->AddComponent<AdMobScript>();
  AdsManager* facade = AdsManager::Instance.get();
  AppLovinMediationManager* backend = AppLovinMediationManager::Instance.get();

  auto* second = engine::GameObject::Create("Second");
  second->AddComponent<AdsManager>();
  auto* secondBackend = engine::GameObject::Create("SecondBackend");
  secondBackend->AddComponent<AppLovinMediationManager>();
  for (const char* name : {"L", "U", "M"}) {
    auto* go = engine::GameObject::Create(name);
    if (name[0] == 'L') go->AddComponent<AdsLocker>();
    if (name[0] == 'U') go->AddComponent<SkarnUtilities>();
    if (name[0] == 'M') go->AddComponent<AdMobScript>();
  }
  Frames(1);
  EXPECT_EQ(AdsManager::Instance.get(), facade);
  EXPECT_EQ(AppLovinMediationManager::Instance.get(), backend);
  EXPECT_EQ(AdsLocker::Instance.get(), locker);
  EXPECT_EQ(SkarnUtilities::Instance.get(), utilities);
  EXPECT_EQ(AdMobScript::Instance.get(), admob);
  EXPECT_TRUE(AdsManager::isInit);  // the second facade did not reset the first one's state
  EXPECT_EQ(engine::AdMediationSdk::CountCalls("InitializeSdk"), 1);
}

TEST_F(InterstitialPacingTest, UtilitiesSoundTheErrorWithoutAVideo) {
  std::vector<InterfaceSound> sounds;
  InterfaceSounds::player = [&](InterfaceSound s) { sounds.push_back(s); };
  EXPECT_TRUE(SkarnUtilities::SoundAds());
  EXPECT_TRUE(sounds.empty());
  AdsManager::ShowRewarded(RewardCallback::Unbound([] {}));  // the loaded video is on screen
  EXPECT_FALSE(SkarnUtilities::SoundAds());
  EXPECT_EQ(sounds, std::vector<InterfaceSound>{InterfaceSound::Not});
  InterfaceSounds::player = {};
}

TEST_F(InterstitialPacingTest, GameplayTimerTakesTheRemoteSwitch) {
  auto* timer = engine::GameObject::Create("Timer")->AddComponent<InterstitialTimer>();
  EXPECT_EQ(timer->timerGameplay, 100);
  Frames(1);
  EXPECT_EQ(timer->timerGameplay, 150);
  engine::RemoteSwitches::SetFloat("InterstitialTimer", 90);
  auto* other = engine::GameObject::Create("Timer2")->AddComponent<InterstitialTimer>();
  Frames(1);
  EXPECT_EQ(other->timerGameplay, 90);
  EXPECT_EQ(InterstitialTimer::Instance.get(), other);
}

TEST_F(InterstitialPacingTest, AdvertPlacementsReactToAdvertsNeverShown) {
  // The in-level placement: muted while the remote switch is on or unset, removed when it is off.
  auto makePlacement = [] {
    auto* go = engine::GameObject::Create("Placement");
    go->SetActive(false);
    auto* child = engine::GameObject::Create("Speaker");
    child->transform()->SetParent(go->transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    go->AddComponent<CheckAdmix>();
    return std::pair{go, source};
  };
  auto [kept, source] = makePlacement();
  kept->SetActive(true);
  EXPECT_TRUE(kept->IsAlive());
  EXPECT_EQ(source->volume(), 0.f);
  engine::RemoteSwitches::SetBool("ShowAdmixAds", false);
  engine::Ref<engine::GameObject> removed = makePlacement().first;
  removed->SetActive(true);
  Frames(1);
  EXPECT_FALSE(removed);

  auto* label = engine::GameObject::Create("AdsLabel");
  label->AddComponent<AdsLabel>();
  EXPECT_FALSE(label->activeSelf());

  auto* bar = engine::GameObject::Create("Bar");
  bar->transform()->SetLocalPosition({0, 100, 0});
  bar->AddComponent<BannerSafeArea>();
  Frames(1);
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, 20);

  auto* countdown = engine::GameObject::Create("Countdown")->AddComponent<AdsByTimer>();
  EXPECT_FALSE(countdown->enabled());
}

}  // namespace
