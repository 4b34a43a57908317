/*
 * Drives one current screen, a stack of windows and a toast. The static calls forward to the
 * single instance, whose Local methods hide the old view, show the new one and then announce it
 * through three static events. Show and Hide play a view's own UIOverrideAnimation if it has one
 * and otherwise hand the view to the default fader. lastScreen remembers which screen to announce
 * once the windows are gone. Awake has to run before views change, since it finds or adds the
 * fader and resets the current screen.
 */
#include "game/foundation/orvikui/UIManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/orvikui/animations/UIOverrideAnimation.h"

namespace Orvik::UI {

// Each event is created on its first use, so widgets can subscribe before a manager exists.
engine::Event<const UIManagerTypes::ElementState*>& UIManager::OnChangeViewMoney() {
  static engine::Event<const ElementState*> e;
  return e;
}
engine::Event<const std::vector<UIManagerTypes::CustomElement>*>& UIManager::OnChangeViewCustomElements() {
  static engine::Event<const std::vector<CustomElement>*> e;
  return e;
}
engine::Event<UIViewData*>& UIManager::OnChangeView() {
  static engine::Event<UIViewData*> e;
  return e;
}

void UIManager::Awake() {
  // The root group and the fader come with the manager's object; one made on demand gets its own.
  if (!GetComponent<engine::CanvasGroup>()) gameObject()->AddComponent<engine::CanvasGroup>();
  engine::RectOf(gameObject());
  defaultAnimation = GetComponent<UIDefaultAnimation>();
  if (!defaultAnimation) defaultAnimation = gameObject()->AddComponent<UIDefaultAnimation>();
  // currentScreen_ is static and outlives a manager; without this reset a new one would start with
  // its predecessor's screen as the current one.
  currentScreen_ = nullptr;
}

void UIManager::Start() {
  if (closeWindowClickingOnBack && backgroundWindows) {
    auto* button = backgroundWindows->GetComponent<engine::Button>();
    if (!button) button = backgroundWindows->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    // The returned id is kept so that OnDestroy can remove just this listener and leave others on
    // the button alone.
    backgroundClick_ = button->onClick.AddListener([] { HideWindow(); });
    backgroundButton_ = button;
  }
  if (showMainScreenOnStart) BackToMainScreen(nullptr);
}

void UIManager::OnDestroy() {
  if (backgroundButton_) backgroundButton_->onClick.RemoveListener(backgroundClick_);
  // The events are static and would otherwise carry their subscribers over to the next manager.
  // Clearing drops every subscriber, so a widget that outlives this manager has to subscribe
  // again.
  OnChangeViewMoney().Clear();
  OnChangeViewCustomElements().Clear();
  OnChangeView().Clear();
  if (notificationTween) notificationTween.Kill();
}

// ---- static faces ------------------------------------------------------------------------------

void UIManager::ShowScreen(UIViewData* screen, Action onComplete) { Instance()->ShowScreenLocal(screen, std::move(onComplete)); }
void UIManager::ShowWindow(UIViewData* window, Action onComplete) { Instance()->ShowWindowLocal(window, std::move(onComplete)); }
void UIManager::HideWindow() { Instance()->HideWindowLocal(); }
void UIManager::HideAllWindows() { Instance()->HideAllWindowsLocal(); }
void UIManager::BackToMainScreen(Action onComplete) { Instance()->BackToMainScreenLocal(std::move(onComplete)); }
void UIManager::ShowNotification(const std::string& text, std::shared_ptr<const engine::Sprite> icon) {
  Instance()->ShowNotificationLocal(text, icon);
}
void UIManager::HideNotification() { Instance()->HideNotificationLocal(); }

bool UIManager::IsSelectedMainScreen() {
  UIViewData* current = currentScreen_.get();
  // Without a current screen the answer is false even if mainScreen is unset too, and the short
  // circuit then avoids creating an instance.
  return current && current == Instance()->mainScreen.get();
}

int UIManager::GetCountWindowInStack() { return static_cast<int>(Instance()->windows.size()); }

// ---- views ---------------------------------------------------------------------------------------

void UIManager::Announce(UIViewData* view) {
  // A null view is passed on as null pointers, so handlers have to accept null.
  if (OnChangeViewMoney().Count() > 0) OnChangeViewMoney().Invoke(view ? &view->moneyElement : nullptr);
  if (OnChangeViewCustomElements().Count() > 0) OnChangeViewCustomElements().Invoke(view ? &view->customElements : nullptr);
  if (OnChangeView().Count() > 0) OnChangeView().Invoke(view);
}

// A view's own animation takes precedence, and only it receives the duration and the old screen's
// transform. onComplete moves to whichever animation runs.
void UIManager::Show(UIViewData* view, EnTypeUI type, float time, engine::Transform* oldScreen, Action onComplete) {
  if (auto* own = view->GetComponent<UIOverrideAnimation>()) {
    own->PlayAnimationShow(time, oldScreen, std::move(onComplete));
  } else if (defaultAnimation) {
    defaultAnimation->AddProcess(view->gameObject(), true, type, std::move(onComplete));
  }
}

void UIManager::Hide(UIViewData* view, EnTypeUI type, float time, engine::Transform* newScreen) {
  if (auto* own = view->GetComponent<UIOverrideAnimation>()) {
    own->PlayAnimationHide(time, newScreen);
  } else if (defaultAnimation) {
    defaultAnimation->AddProcess(view->gameObject(), false, type, nullptr);
  }
}

void UIManager::ShowScreenLocal(UIViewData* screen, Action onComplete) {
  UIViewData* current = currentScreen_.get();
  // Asking for the screen already shown changes nothing: no animation, no announcement and no
  // onComplete call.
  if (!engine::Alive(screen) || (current && current->gameObject() == screen->gameObject())) return;
  auto* background = screen->GetComponent<ScreenBackground>();
  if (background) background->SetBackground(backgroundScreen.get());
  // The shared background is wanted only while the new screen carries a ScreenBackground.
  if (defaultAnimation) defaultAnimation->AddProcessOfNecessity(backgroundScreen.get(), background != nullptr, EnTypeUI::SCREEN);
  if (current) Hide(current, EnTypeUI::SCREEN, timeAnimationScreen, screen->transform());
  // Taken before currentScreen_ is overwritten, because the new screen's own animation is given
  // the transform of the one it replaces.
  engine::Transform* oldTransform = current ? current->transform() : nullptr;
  currentScreen_ = screen;
  Show(screen, EnTypeUI::SCREEN, timeAnimationScreen, oldTransform, std::move(onComplete));
  lastScreen = screen;
  Announce(screen);
}

void UIManager::ShowWindowLocal(UIViewData* window, Action onComplete) {
  // Only the top of the stack is compared, so a window lower down can be pushed again: with A and
  // B open, showing A gives A, B, A.
  if (!engine::Alive(window) || (!windows.empty() && windows.back().get() == window)) return;
  if (defaultAnimation) defaultAnimation->AddProcess(backgroundWindows.get(), true, EnTypeUI::WINDOW, nullptr);
  // The covered window is hidden but stays on the stack, which lets HideWindowLocal bring it back.
  if (!windows.empty() && windows.back()) Hide(windows.back().get(), EnTypeUI::WINDOW, timeAnimationWindow, nullptr);
  Show(window, EnTypeUI::WINDOW, timeAnimationWindow, nullptr, std::move(onComplete));
  windows.push_back(window);
  Announce(window);
}

void UIManager::HideWindowLocal() {
  // At most one hide per frame of game time.
  if (windows.empty() || engine::Time::time() == lastTimesShowWindow) return;
  lastTimesShowWindow = engine::Time::time();
  // The reference is copied before the pop, since the view still has to be hidden after it has
  // left the stack.
  engine::Ref<UIViewData> top = windows.back();
  windows.pop_back();
  if (top) Hide(top.get(), EnTypeUI::WINDOW, timeAnimationWindow, nullptr);
  if (windows.empty()) {
    if (defaultAnimation) defaultAnimation->AddProcess(backgroundWindows.get(), false, EnTypeUI::WINDOW, nullptr);
    // With no window left, the shared elements go back to the looks of the last screen shown, or
    // get null if there was none.
    Announce(lastScreen.get());
    return;
  }
  UIViewData* next = windows.back().get();
  if (!next) return;
  // Makes the same choice as Show for the uncovered window, but the fader is asked through
  // AddProcessOfNecessity.
  if (auto* own = next->GetComponent<UIOverrideAnimation>()) {
    own->PlayAnimationShow(timeAnimationWindow, nullptr, nullptr);
  } else if (defaultAnimation) {
    defaultAnimation->AddProcessOfNecessity(next->gameObject(), true, EnTypeUI::WINDOW);
  }
  Announce(next);
}

// Has no once-per-frame check, so it still works right after a HideWindow in the same frame. It
// announces once, however many windows were open.
void UIManager::HideAllWindowsLocal() {
  if (windows.empty()) return;
  lastTimesShowWindow = engine::Time::time();
  engine::Ref<UIViewData> top = windows.back();
  windows.pop_back();
  if (top) Hide(top.get(), EnTypeUI::WINDOW, timeAnimationWindow, nullptr);
  if (defaultAnimation) defaultAnimation->AddProcess(backgroundWindows.get(), false, EnTypeUI::WINDOW, nullptr);
  windows.clear();  // the covered windows are hidden already
  Announce(lastScreen.get());
}

void UIManager::BackToMainScreenLocal(Action onComplete) {
  // Only the toast is dismissed here: open windows stay on the stack. If the main screen is
  // already current, the call below does nothing and onComplete is not run.
  HideNotification();
  ShowScreenLocal(mainScreen.get(), std::move(onComplete));
}

// ---- toast ---------------------------------------------------------------------------------------

void UIManager::ShowNotificationLocal(const std::string& text, const std::shared_ptr<const engine::Sprite>& icon) {
  Notification* toast = notification.get();
  if (!enableNotification || !toast) return;
  toast->SetContent(text, icon);
  if (auto* own = toast->GetComponent<UIOverrideAnimation>()) {
    own->PlayAnimationShow(timeAnimationNotification, nullptr, nullptr);
  } else if (defaultAnimation) {
    defaultAnimation->AddProcess(toast->gameObject(), true, EnTypeUI::NOTIFICATION, nullptr);
  }
  // Killing the running timer hides the toast through its kill callback.
  if (notificationTween) notificationTween.Kill();
  engine::Sequence timer = engine::Tweens::CreateSequence();
  // The sequence holds nothing but this wait; its end is what hides the toast.
  timer.PrependInterval(timeNotification);
  timer.OnComplete([] {
    // The timer can outlast the manager. Without the HasInstance check, HideNotification would go
    // through Instance() and create a new manager just to hide a toast.
    if (HasInstance()) HideNotification();
  });
  timer.OnKill([] {
    if (HasInstance()) HideNotification();
  });
  notificationTween = timer;
}

void UIManager::HideNotificationLocal() {
  Notification* toast = notification.get();
  // The timer is not stopped here, so after an early hide its end asks for the hide once more.
  if (!enableNotification || !toast) return;
  if (auto* own = toast->GetComponent<UIOverrideAnimation>()) {
    own->PlayAnimationHide(timeAnimationNotification, nullptr);
  } else if (defaultAnimation) {
    defaultAnimation->AddProcess(toast->gameObject(), false, EnTypeUI::NOTIFICATION, nullptr);
  }
}

}  // namespace Orvik::UI
