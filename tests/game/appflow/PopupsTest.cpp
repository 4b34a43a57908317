// The blinking toasts, the popup-opening button with its input lock, the online-only button and the
// link button.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/media/Device.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/popups/AbstractInternetButtonCheck.h"
#include "game/appflow/popups/CanvasLocker.h"
#include "game/appflow/popups/OpenUrl.h"
#include "game/appflow/popups/StrategyOpenPopup.h"
#include "game/appflow/popups/TextNotification.h"
#include "game/services/InterfaceSounds.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Checks the small interface pieces that react to a tap or a message: blinking toasts, popup
// buttons with the shared touch lock, the online-only button and the link button. The toast
// fixture builds a panel with a canvas group, and its tests count frames of 0.01 s until the panel
// hides. The popup fixture creates one locker and records interface sounds, so a test can see the
// switch of panels, the lock and the click sound together. Static hooks used by the fixture are
// set before each test and cleared after it.
class ToastTest : public engine::test::EngineTest {
 protected:
  template <class T>
  T* Toast() {
    // The component sits on the host and hides the child panel, so the host stays active while the
    // toast is down.
    GameObject* host = GameObject::Create("Toast");
    GameObject* panel = GameObject::Create("Panel", host->transform());
    auto* t = host->AddComponent<T>();
    t->notification = panel;
    t->canvasGroup = panel->AddComponent<engine::CanvasGroup>();
    return t;
  }
  // Real seconds the toast stays up after the call, at 100 frames a second.
  template <class T>
  float SecondsUp(T* t) {
    int frames = 0;
    // The cap of 1000 frames, 10 s here, ends the loop if the panel never hides; the caller's
    // upper bound then fails.
    while (t->notification->activeSelf() && frames < 1000) {
      Frames(1, 0.01f);
      ++frames;
    }
    return frames * 0.01f;
  }
};

TEST_F(ToastTest, EachToastBlinksItsCountAndEndsOpaqueBeforeHiding) {
  auto* ads = Toast<NoAdsLoaded>();
  Frames(1);
  EXPECT_FALSE(ads->notification->activeSelf());
  ads->ShowNotification();
  int toggles = 0;
  float last = ads->canvasGroup->alpha();
  int frames = 0;
  // The counter goes up only while the panel is active, so it equals the number of frames run.
  while (ads->notification->activeSelf() && frames++ < 1000) {
    Frames(1, 0.01f);
    if (ads->canvasGroup->alpha() != last) ++toggles, last = ads->canvasGroup->alpha();
  }
  // 16 changes of alpha in about 1.6 s make one change every 0.1 s. An even number brings alpha
  // back to where it began, which is why the panel hides opaque.
  EXPECT_EQ(toggles, 16);
  EXPECT_FLOAT_EQ(ads->canvasGroup->alpha(), 1.f);
  EXPECT_NEAR(frames * 0.01f, 1.6f, 0.03f);
  EXPECT_FALSE(ads->isTicking);
}

TEST_F(ToastTest, ANewTextWhileBlinkingShowsAtOnceAndRenewsTheTime) {
  auto* t = Toast<TextNotification>();
  t->message = GameObject::Create("Message")->AddComponent<engine::Text>();
  t->ShowNotification("first");
  Frames(100, 0.01f);  // 1 s in
  t->ShowNotification("second");
  EXPECT_EQ(t->message->text(), "second");
  // Measured from the second call, so the second already spent on "first" does not count. Two
  // frames of tolerance are allowed at each end.
  float up = SecondsUp(t);
  EXPECT_GE(up, 2.1f - 0.02f);
  EXPECT_LE(up, 2.8f + 0.02f);
}

TEST_F(ToastTest, OnlyTheFirstToastSurvives) {
  auto* first = Toast<NoAdsLoaded>();
  auto* second = Toast<NoAdsLoaded>();
  // The Ref is taken while the object still exists and turns empty once the duplicate has been
  // destroyed, which a raw pointer could not show.
  engine::Ref<GameObject> gone = second->gameObject();
  Frames(1);
  EXPECT_EQ(NoAdsLoaded::Instance.get(), first);
  EXPECT_FALSE(gone);
}

class PopupButtonTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The hook is static and captures this fixture, so TearDown must empty it; otherwise a later
    // sound would write into a destroyed vector.
    InterfaceSounds::player = [this](InterfaceSound s) { sounds.push_back(s); };
    locker = GameObject::Create("Locker")->AddComponent<CanvasLocker>();
  }
  void TearDown() override {
    InterfaceSounds::player = {};
    EngineTest::TearDown();
  }
  StrategyOpenPopup* Button(bool withTween) {
    GameObject* g = GameObject::Create("OpenShop");
    // The duration is set before the button component is added, and the button's delay builds on
    // it: 0.3 s gives 0.35 s.
    if (withTween) g->AddComponent<engine::TweenScale>()->duration = 0.3f;
    auto* b = g->AddComponent<StrategyOpenPopup>();
    b->toOpen = GameObject::Create("Shop");
    b->toOpen->SetActive(false);
    b->toClose = GameObject::Create("Main");
    return b;
  }
  std::vector<InterfaceSound> sounds;
  CanvasLocker* locker = nullptr;
};

TEST_F(PopupButtonTest, WithATweenItLocksTouchesUntilTheTweenHasPlayed) {
  StrategyOpenPopup* b = Button(true);
  EXPECT_FLOAT_EQ(b->delay(), 0.35f);
  int immediate = 0, after = 0;
  b->doImmediate.push_back([&] { ++immediate; });
  // The check inside the callback proves the order: the new panel is already open when the
  // afterSwitch actions run.
  b->afterSwitch.push_back([&] { EXPECT_TRUE(b->toOpen->activeSelf()); ++after; });
  b->OnClick();
  EXPECT_EQ(immediate, 1);
  EXPECT_FALSE(b->toOpen->activeSelf());
  EXPECT_TRUE(locker->gameObject()->activeSelf());
  // 0.5 s is well past the 0.35 s delay, so panels, lock and callback must all have settled.
  Frames(30);  // 0.5 s
  EXPECT_TRUE(b->toOpen->activeSelf());
  EXPECT_FALSE(b->toClose->activeSelf());
  EXPECT_FALSE(locker->gameObject()->activeSelf());
  EXPECT_EQ(after, 1);
  EXPECT_EQ(sounds, std::vector<InterfaceSound>{InterfaceSound::Click});
}

TEST_F(PopupButtonTest, SwitchesAtOnceWhenAskedWithoutTweenOrOnAnInactiveObject) {
  struct Case {
    // Each case has a different reason not to wait: no tween to play, an inactive button object,
    // or the instant call. No frame runs before the checks, so the switch must happen within the
    // call.
    const char* name;
    bool tween, inactive, instant;
  } cases[] = {{"no tween", false, false, false}, {"inactive", true, true, false}, {"instant", true, false, true}};
  for (const Case& c : cases) {
    StrategyOpenPopup* b = Button(c.tween);
    b->isMute = true;
    if (c.inactive) b->gameObject()->SetActive(false);
    c.instant ? b->PublicOnClick() : b->PublicOnClickNoInst();
    EXPECT_TRUE(b->toOpen->activeSelf()) << c.name;
    EXPECT_FALSE(locker->gameObject()->activeSelf()) << c.name;
  }
  EXPECT_TRUE(sounds.empty());
}

TEST_F(PopupButtonTest, ALockNeverOutlastsItsDelay) {
  EXPECT_FALSE(locker->gameObject()->activeSelf());
  // The lock is switched on by hand, with no button to release it. It still holds after 6 frames
  // (0.1 s) and has let go after 15 (0.25 s).
  locker->gameObject()->SetActive(true);
  Frames(6);
  EXPECT_TRUE(locker->gameObject()->activeSelf());
  Frames(9);
  EXPECT_FALSE(locker->gameObject()->activeSelf());
}

class OnlineOnly : public AbstractInternetButtonCheck {
 public:
  int actions = 0;

 protected:
  // Counts how often the base class lets a click through.
  void OnButtonClickAction() override { ++actions; }
};

TEST_F(PopupButtonTest, AnOnlineOnlyButtonShowsThePopupOffline) {
  auto* popup = GameObject::Create("NoInternet")->AddComponent<NoInternetPopup>();
  popup->popup = GameObject::Create("Panel");
  popup->popup->SetActive(false);
  GameObject* g = GameObject::Create("Watch");
  auto* button = g->AddComponent<engine::Button>();
  auto* view = g->AddComponent<OnlineOnly>();
  for (bool online : {true, false}) {
    engine::Reachability::Set(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                     : engine::NetworkReachability::NotReachable);
    // The test never connects the view to the button, so the component has to subscribe to the
    // click event on its own. The online click yields the single action, the offline one the
    // popup.
    button->onClick.Invoke();
  }
  EXPECT_EQ(view->actions, 1);
  EXPECT_TRUE(popup->shown());
}

TEST_F(PopupButtonTest, ALinkOpensItsAndroidAddressAndHidesWhereSwitchedOff) {
  GameObject* row = GameObject::Create("Row");
  auto* link = GameObject::Create("Link", row->transform())->AddComponent<OpenUrl>();
  link->andoidURL = "https://example.org/game";
  link->OnClick();
  EXPECT_EQ(engine::AppInfo::openedUrls().back(), "https://example.org/game");
  auto* off = GameObject::Create("Off", row->transform())->AddComponent<OpenUrl>();
  // The switches are set before the first frame, in which the component hides the whole row,
  // including the working link beside it.
  off->android = false;
  off->disableParent = true;
  Frames(1);
  EXPECT_FALSE(row->activeSelf());
}

}  // namespace
