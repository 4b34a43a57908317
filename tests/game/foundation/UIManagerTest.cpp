/*
 * Builds a small menu of two screens, two windows, two shared backgrounds and a toast, then drives
 * it through the static calls of UIManager. Requests change the current view and announce it at
 * once, while the visible part runs on as a fade, a slide or an animator clip, during which the
 * menu's root group takes no input. Tests therefore check announcements straight after a call and
 * opacity or active state after Settle or a tween step. Screens replace one another, windows form
 * a stack, and hiding windows depends on game time having moved.
 */
#include "game/foundation/orvikui/UIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/media/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/foundation/orviknotch/NotchManager.h"
#include "game/foundation/orvikui/UIActionHandler.h"
#include "game/foundation/orvikui/animations/UIOverrideAnimation.h"
#include "game/foundation/orvikui/utilits/Utilits.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using Orvik::UI::ScreenBackground;
using Orvik::UI::UIManager;
using Orvik::UI::UIViewData;

namespace {

class UIManagerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::CreateUiObject("Menu");
    // Kept inactive while it is put together, so the manager's references are all assigned before
    // the menu goes live.
    root->SetActive(false);
    rootGroup = root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<Orvik::UI::UIDefaultAnimation>();
    // The width of 1000 is the distance the horizontal slide test expects views to travel.
    engine::RectOf(root)->SetSizeDelta({1000, 800});
    manager = root->AddComponent<UIManager>();
    backgroundScreen = View("BackgroundScreen")->gameObject();
    backgroundScreen->AddComponent<engine::Image>();
    backgroundWindows = View("BackgroundWindows")->gameObject();
    backgroundWindows->AddComponent<engine::Image>();
    main = View("Main");
    garage = View("Garage");
    // Only the garage asks for the shared screen background; blue lets a test recognise whose
    // colour was applied.
    garage->gameObject()->AddComponent<ScreenBackground>()->color = engine::Color::blue();
    shopWindow = View("ShopWindow");
    rateWindow = View("RateWindow");
    toast = View("Toast")->gameObject()->AddComponent<Orvik::UI::Notification>();
    toast->textView = engine::CreateUiObject("Text", toast->transform())->AddComponent<engine::Text>();
    // Everything but the main screen starts inactive, so a later active state is the result of a
    // show.
    for (GameObject* g : {backgroundScreen, backgroundWindows, shopWindow->gameObject(), rateWindow->gameObject(), toast->gameObject(),
                          garage->gameObject()}) {
      g->SetActive(false);
    }
    manager->mainScreen = main;
    manager->backgroundScreen = backgroundScreen;
    manager->backgroundWindows = backgroundWindows;
    manager->notification = toast;
    root->SetActive(true);
    // A null view is recorded as "none", so the list can hold that case without dereferencing it.
    UIManager::OnChangeView().Add([this](UIViewData* v) { announced.push_back(v ? v->gameObject()->name() : "none"); });
    Frames(1);  // starts: shows the main screen and hides the toast
    Settle();
  }
  // Views become siblings in the order they are created, which puts Main before Garage; the slide
  // direction depends on this.
  UIViewData* View(const std::string& name) {
    return engine::CreateUiObject(name, root->transform())->AddComponent<UIViewData>();
  }
  static float Alpha(const engine::Component* c) { return Alpha(c->gameObject()); }
  // The group is dereferenced without a check, so the object must already have one, added by a
  // test or by the fader.
  static float Alpha(GameObject* g) { return g->GetComponent<engine::CanvasGroup>()->alpha(); }
  // Thirty frames are half a second at the 60 frames per second used here.
  static void Settle() { Frames(30); }  // every fade of 0.2 s done

  GameObject* root = nullptr;
  engine::CanvasGroup* rootGroup = nullptr;
  UIManager* manager = nullptr;
  GameObject *backgroundScreen = nullptr, *backgroundWindows = nullptr;
  UIViewData *main = nullptr, *garage = nullptr, *shopWindow = nullptr, *rateWindow = nullptr;
  Orvik::UI::Notification* toast = nullptr;
  std::vector<std::string> announced;
};

TEST_F(UIManagerTest, StartsOnTheMainScreen) {
  EXPECT_EQ(UIManager::CurrentScreen(), main);
  EXPECT_TRUE(UIManager::IsSelectedMainScreen());
  // The window background closes the top window when clicked, without a visual transition.
  auto* button = backgroundWindows->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transition, engine::Selectable::Transition::None);
}

TEST_F(UIManagerTest, ShowingTheCurrentScreenOrNoneDoesNothing) {
  announced.clear();
  UIManager::ShowScreen(main);
  UIManager::ShowScreen(nullptr);
  EXPECT_TRUE(announced.empty());
  // An empty process list shows that no fade was queued either, which silence in the announcements
  // alone would not prove.
  EXPECT_TRUE(manager->fader()->animationProcesses.empty());
}

TEST_F(UIManagerTest, ScreensFadeAndTheSharedBackgroundFollowsWhoWantsIt) {
  Settle();
  int done = 0;
  announced.clear();
  UIManager::ShowScreen(garage, [&] { ++done; });
  EXPECT_EQ(UIManager::CurrentScreen(), garage);
  EXPECT_EQ(announced, std::vector<std::string>{"Garage"});
  // The colour is applied with the request, before any frame of the fade has run.
  EXPECT_EQ(backgroundScreen->GetComponent<engine::Image>()->color.b, 1.f);
  EXPECT_FALSE(rootGroup->interactable);
  Settle();
  // The completion runs once although two views and the background take part in the change.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Alpha(garage), 1.f);
  EXPECT_EQ(Alpha(main), 0.f);
  EXPECT_FALSE(main->gameObject()->activeSelf());
  EXPECT_EQ(Alpha(backgroundScreen), 1.f);
  EXPECT_TRUE(rootGroup->interactable);
  // Back to a screen without a background: it fades out, since it stands at exactly 1.
  UIManager::BackToMainScreen();
  Settle();
  EXPECT_EQ(Alpha(backgroundScreen), 0.f);
  EXPECT_FALSE(backgroundScreen->activeSelf());
  // Not exactly 1: left alone.
  backgroundScreen->SetActive(true);
  // Half opacity stands for a background caught between its end states; the hide tests for exactly
  // 1, so it must still read 0.5 at the end.
  backgroundScreen->GetComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  UIManager::ShowScreen(garage);
  UIManager::BackToMainScreen();
  Settle();
  EXPECT_EQ(Alpha(backgroundScreen), 0.5f);
}

TEST_F(UIManagerTest, WindowsStackAndClosingReannouncesWhatLiesBelow) {
  Settle();
  announced.clear();
  UIManager::ShowWindow(shopWindow);
  // A view that is already on top is not pushed again, but the same view further down is, so the
  // four calls leave Shop, Rate, Shop: a count of 3.
  UIManager::ShowWindow(shopWindow);  // already on top
  UIManager::ShowWindow(rateWindow);
  UIManager::ShowWindow(shopWindow);  // twice in the stack with another between
  EXPECT_EQ(UIManager::GetCountWindowInStack(), 3);
  Settle();
  EXPECT_EQ(Alpha(backgroundWindows), 1.f);
  UIManager::HideWindow();
  EXPECT_EQ(announced.back(), "RateWindow");
  // A frame has to pass between hides, because a second one at the same game time is ignored.
  Frames(1);
  UIManager::HideWindow();
  EXPECT_EQ(announced.back(), "ShopWindow");
  Frames(1);
  UIManager::HideWindow();
  EXPECT_EQ(announced.back(), "Main");
  Settle();
  // The window background stays until the stack is empty, then fades out and is switched off.
  EXPECT_EQ(Alpha(backgroundWindows), 0.f);
  EXPECT_FALSE(backgroundWindows->activeSelf());
}

TEST_F(UIManagerTest, OneHidePerFrameAndNoneWhileTimeStandsStill) {
  UIManager::ShowWindow(shopWindow);
  UIManager::ShowWindow(rateWindow);
  UIManager::ShowWindow(garage);
  Frames(2);
  // Of these two calls in one frame the first takes the stack from 3 to 2 and the second is
  // dropped.
  UIManager::HideWindow();
  UIManager::HideWindow();
  EXPECT_EQ(UIManager::GetCountWindowInStack(), 2);
  Frames(1);
  engine::Time::SetTimeScale(0.f);
  UIManager::HideWindow();  // the first hide at this standing time
  // Frames go by but game time does not, so the next hide counts as a repeat and the stack stays
  // at 1.
  Frames(3);
  UIManager::HideWindow();
  EXPECT_EQ(UIManager::GetCountWindowInStack(), 1);
  engine::Time::SetTimeScale(1.f);
  // One frame with time running again is enough for the last hide to be accepted.
  Frames(1);
  UIManager::HideWindow();
  EXPECT_EQ(UIManager::GetCountWindowInStack(), 0);
}

TEST_F(UIManagerTest, HideAllWindowsClosesEverythingAtOnce) {
  UIManager::ShowWindow(shopWindow);
  Settle();
  UIManager::ShowWindow(rateWindow);
  Settle();
  // Both windows go in a single call, which the limit of one hide per frame would not allow
  // through HideWindow.
  UIManager::HideAllWindows();
  EXPECT_EQ(UIManager::GetCountWindowInStack(), 0);
  // The stack is already empty here, so the announcement goes straight to the screen below and
  // skips the shop window.
  EXPECT_EQ(announced.back(), "Main");
  Settle();
  EXPECT_FALSE(rateWindow->gameObject()->activeSelf());
  EXPECT_FALSE(shopWindow->gameObject()->activeSelf());
  EXPECT_FALSE(backgroundWindows->activeSelf());
}

TEST_F(UIManagerTest, FaderRules) {
  Settle();
  auto* fader = manager->fader();
  auto* view = shopWindow->gameObject();
  // A group already fading takes no second request.
  int done = 0;
  fader->AddProcess(view, true, UIManager::EnTypeUI::WINDOW, [&] { ++done; });
  // Adding 10 makes a wrongly accepted request visible: done would no longer be 1 after the fade.
  fader->AddProcess(view, false, UIManager::EnTypeUI::WINDOW, [&] { done += 10; });
  EXPECT_EQ(fader->animationProcesses.size(), 1u);
  Settle();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Alpha(view), 1.f);
  // Showing an active view does nothing, whatever its own alpha.
  view->GetComponent<engine::CanvasGroup>()->SetAlpha(0.f);
  fader->AddProcess(view, true, UIManager::EnTypeUI::WINDOW, nullptr);
  EXPECT_TRUE(fader->animationProcesses.empty());
  EXPECT_EQ(Alpha(view), 0.f);
  // A view without a group gets one.
  auto* bare = engine::CreateUiObject("Bare", root->transform());
  // The object is active and has no CanvasGroup; the hide must add one before it can fade, and
  // Alpha below relies on it.
  fader->AddProcess(bare, false, UIManager::EnTypeUI::SCREEN, nullptr);
  Settle();
  EXPECT_EQ(Alpha(bare), 0.f);
  EXPECT_FALSE(bare->activeSelf());
}

TEST_F(UIManagerTest, ToastShownTwiceEarlyRenewsItsTimerAndLateStartsHiding) {
  UIManager::ShowNotification("Saved");
  EXPECT_EQ(toast->textView->text(), "Saved");
  Frames(6);  // 0.1 s: still fading in
  UIManager::ShowNotification("Saved again");
  // These 18 frames bring the clock to 0.4 s, past the end of the fade in.
  Frames(18);
  EXPECT_EQ(Alpha(toast), 1.f);
  engine::Loop::RunFor(0.5f);  // 0.9 s after the first show: its timer would have hidden it by now
  EXPECT_TRUE(toast->gameObject()->activeSelf());
  EXPECT_EQ(Alpha(toast), 1.f);
  // Now 1.4 s after the first show and 1.3 s after the renewal, by which time the renewed timer
  // has run out and the fade out is over.
  engine::Loop::RunFor(0.5f);
  EXPECT_FALSE(toast->gameObject()->activeSelf());
  // Fully shown, then asked again: the old timer's kill hides it at once.
  UIManager::ShowNotification("One");
  Settle();
  // The text is replaced even though this request ends in hiding the toast.
  UIManager::ShowNotification("Two");
  EXPECT_EQ(toast->textView->text(), "Two");
  Settle();
  EXPECT_FALSE(toast->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, DisabledToastsAreNeverShownOrHidden) {
  manager->enableNotification = false;
  // Switched on by hand so that a hide would be noticed; the empty text shows that the
  // notification request was dropped before it touched the toast.
  toast->gameObject()->SetActive(true);
  UIManager::ShowNotification("x");
  UIManager::BackToMainScreen();
  Settle();
  EXPECT_TRUE(toast->gameObject()->activeSelf());
  EXPECT_EQ(toast->textView->text(), "");
}

TEST_F(UIManagerTest, ClosingTheLastWindowBeforeAnyScreenAnnouncesNoView) {
  // Clears away the fixture's menu, so its pointers must not be used in the rest of this test.
  engine::Loop::Reset();
  auto* go = engine::CreateUiObject("Bare");
  auto* m = go->AddComponent<UIManager>();
  // No main screen is assigned, and without this flag the start would try to show one; the test
  // needs a manager with no current screen.
  m->showMainScreenOnStart = false;
  std::vector<bool> got;
  UIManager::OnChangeViewMoney().Add([&](const UIManager::ElementState* s) { got.push_back(s == nullptr); });
  UIManager::OnChangeView().Add([&](UIViewData* v) { got.push_back(v == nullptr); });
  auto* w = engine::CreateUiObject("W")->AddComponent<UIViewData>();
  Frames(2);
  UIManager::ShowWindow(w);
  Frames(1);
  UIManager::HideWindow();
  // Each announcement adds two entries, one per event: showing the window gives two non-null
  // values, closing it gives two nulls.
  EXPECT_EQ(got, (std::vector<bool>{false, false, true, true}));
}

// Records the restyling calls it receives as text. A missing money state counts as shown, since
// only an explicit HIDE is written as hidden, and a missing badge is recorded too, so both
// outcomes leave a trace in the list.
class Restyler : public UIActionHandler {
 public:
  std::vector<std::string> seen;

 protected:
  void ChangeViewMoney(const UIManager::ElementState* s) override {
    seen.push_back(s && s->ShowType() == UIManager::EnTypeShow::HIDE ? "money hidden" : "money shown");
  }
  void ChangeCustomElement(const std::vector<UIManager::CustomElement>* e) override {
    seen.push_back(GetElementByName(e, "Badge") ? "badge" : "no badge");
  }
};

TEST_F(UIManagerTest, HandlersRestyleWithTheShownViewAndLeaveWhenDestroyed) {
  auto* handler = GameObject::Create("Bar")->AddComponent<Restyler>();
  garage->moneyElement.SetShow(UIManager::EnTypeShow::HIDE).SetColor(engine::Color::red());
  garage->customElements.push_back({"Badge", {}});
  UIManager::ShowScreen(garage);
  // One entry per overridden method, money before custom elements; the handler was listening as
  // soon as it was added, since no frame has run.
  EXPECT_EQ(handler->seen, (std::vector<std::string>{"money hidden", "badge"}));
  engine::Destroy(handler->gameObject());
  Frames(1);
  UIManager::BackToMainScreen();  // must not reach the destroyed handler
  // The fixture subscribes to OnChangeView but not to the money event, so a count of 0 means the
  // handler took itself off.
  EXPECT_EQ(UIManager::OnChangeViewMoney().Count(), 0);
}

TEST_F(UIManagerTest, DestroyingTheManagerDropsEverySubscriber) {
  engine::Destroy(root);
  Frames(1);
  // The fixture's own listener was registered here and did not remove itself, so the manager must
  // have cleared the event.
  EXPECT_EQ(UIManager::OnChangeView().Count(), 0);
}

TEST_F(UIManagerTest, HorizontalSlideFollowsTheSiblingOrder) {
  Settle();
  // Main comes before the garage among their siblings.
  auto* mainSlide = main->gameObject()->AddComponent<Orvik::UI::UIOverrideAnimationScroll>();
  auto* garageSlide = garage->gameObject()->AddComponent<Orvik::UI::UIOverrideAnimationScroll>();
  auto* garageRect = engine::RectOf(garage->gameObject());
  auto* mainRect = engine::RectOf(main->gameObject());
  UIManager::ShowScreen(garage);
  EXPECT_FLOAT_EQ(garageRect->anchoredPosition().x, 1000.f);  // comes in from the right
  // Advances the tweens directly by the whole slide time, without running frames.
  engine::Tweens::Step(0.2f);
  EXPECT_FLOAT_EQ(garageRect->anchoredPosition().x, 0.f);
  EXPECT_FLOAT_EQ(mainRect->anchoredPosition().x, -1000.f);  // left to the left
  EXPECT_FALSE(main->gameObject()->activeSelf());
  EXPECT_TRUE(garageSlide->IsShow());
  EXPECT_FALSE(mainSlide->IsShow());
  EXPECT_TRUE(rootGroup->interactable);
}

TEST_F(UIManagerTest, AShowCallbackRunsAtTheEndOfTheShowAndAgainAfterTheNextHide) {
  Settle();
  garage->gameObject()->AddComponent<Orvik::UI::UIOverrideAnimationScroll>();
  main->gameObject()->AddComponent<Orvik::UI::UIOverrideAnimationScroll>();
  int calls = 0;
  UIManager::ShowScreen(garage, [&] { ++calls; });
  engine::Tweens::Step(0.2f);
  // The callback stays with the garage's slide after this point, so the hide that follows runs it
  // a second time. Work passed to a show must tolerate being repeated.
  EXPECT_EQ(calls, 1);
  UIManager::BackToMainScreen();
  engine::Tweens::Step(0.2f);
  EXPECT_EQ(calls, 2);
}

TEST_F(UIManagerTest, UtilitiesGoBackAndCloseWithTheirEvents) {
  auto* back = engine::CreateUiObject("Back", root->transform());
  auto* backButton = back->AddComponent<engine::Button>();
  auto* backUtil = back->AddComponent<Orvik::UI::UtilitBackToMainScreen>();
  backUtil->buttonBackToMainScreen = backButton;
  auto* close = engine::CreateUiObject("Close", root->transform());
  auto* closeButton = close->AddComponent<engine::Button>();
  auto* closeUtil = close->AddComponent<Orvik::UI::UtilitCloseWindow>();
  closeUtil->buttonCloseWindow = closeButton;
  int backDone = 0, closeDone = 0;
  backUtil->onComplete.AddListener([&] { ++backDone; });
  closeUtil->onComplete.AddListener([&] { ++closeDone; });
  // The utilities get a frame to start after their buttons are assigned; the presses below depend
  // on it.
  Frames(1);
  UIManager::ShowScreen(garage);
  UIManager::ShowWindow(shopWindow);
  // Lets the fades end first, so the root group is interactable again before the button is
  // pressed.
  Settle();
  closeButton->Press();
  // The close event is checked right after the press, while its fade is still running.
  EXPECT_EQ(closeDone, 1);
  EXPECT_EQ(UIManager::GetCountWindowInStack(), 0);
  EXPECT_FALSE(rootGroup->interactable);  // the menu takes no input while a fade runs
  Settle();
  backButton->Press();
  Settle();
  EXPECT_EQ(UIManager::CurrentScreen(), main);
  EXPECT_EQ(backDone, 1);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it groups the tests of views that bring their own animation under a
// separate suite name.
class UIManagerOwnAnimationTest : public UIManagerTest {};

TEST_F(UIManagerOwnAnimationTest, SettingsSlideComesUpFromBelowTheSafeArea) {
  engine::Screen::SetSize(1080, 2340);
  // The safe area starts 80 pixels up. The canvas is 540 units wide on 1080 pixels, so one unit is
  // two pixels and the inset is 40 units; with the view's height of 600 that gives the 640 checked
  // below.
  engine::Screen::SetSafeArea({0, 80, 1080, 2260});
  auto* scalerObject = engine::CreateUiObject("Scaler");
  auto* scaler = scalerObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {540, 960};
  engine::RectOf(scalerObject)->SetSizeDelta({540, 1170});
  Orvik::Notch::NotchManager::Instance()->canvasScaler = scaler;
  auto* rect = engine::RectOf(garage->gameObject());
  rect->SetSizeDelta({540, 600});
  auto* slide = garage->gameObject()->AddComponent<Orvik::UI::UIOverrideAnimationSettings>();
  UIManager::ShowScreen(garage);
  EXPECT_FLOAT_EQ(slide->screenHeight, 640.f);  // its height and the 40-unit bottom inset
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -640.f);
  engine::Tweens::Step(0.2f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.f);
  UIManager::BackToMainScreen();
  engine::Tweens::Step(0.2f);
  // The view leaves the way it came, ending a full 640 units below its place before it is switched
  // off.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -640.f);
  EXPECT_FALSE(garage->gameObject()->activeSelf());
}

TEST_F(UIManagerOwnAnimationTest, AnimatorViewIsDrivenByTriggersAndEndsOnItsClipEvent) {
  auto* animator = garage->gameObject()->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("speed", engine::AnimatorParameterType::Float, 1)
      .AddParameter("show", engine::AnimatorParameterType::Trigger)
      .AddParameter("hide", engine::AnimatorParameterType::Trigger);
  // The only state has no clip, so nothing here would end the show by itself and the test has to
  // fire the clip's event.
  engine::AnimatorState idle;
  idle.name = "Idle";
  controller->AddState(idle);
  animator->runtimeAnimatorController = controller;
  garage->gameObject()->AddComponent<Orvik::UI::UIOverrideAnimationAnimator>();
  int done = 0;
  UIManager::ShowScreen(garage, [&] { ++done; });
  // The parameter starts at 1 in the controller, so 5 shows that the animation component set it.
  EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 5.f);
  EXPECT_EQ(animator->triggerHistory().back(), "show");
  EXPECT_FALSE(rootGroup->interactable);
  animator->FireEvent("AnimationComplete");  // the end of the show clip
  EXPECT_EQ(done, 1);
  // No frame has run since the request, so the event alone finishes the show and gives input back.
  EXPECT_TRUE(rootGroup->interactable);
  EXPECT_TRUE(garage->gameObject()->activeSelf());
}

}  // namespace
