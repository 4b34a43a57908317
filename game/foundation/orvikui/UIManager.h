#pragma once
// The screen manager of the crash-test garage: one current screen, a stack of windows over a shared
// dimming background, and a short-lived toast, all faded by its own fader unless a view brings its
// own animation. Each change of the shown view is announced with that view's shared-element looks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "game/foundation/orviknotch/Singleton.h"
#include "game/foundation/orvikui/Notification.h"
#include "game/foundation/orvikui/UIManagerTypes.h"
#include "game/foundation/orvikui/UIViewData.h"
#include "game/foundation/orvikui/animations/UIDefaultAnimation.h"

namespace Orvik::UI {

class UIManager : public Singleton<UIManager>, public UIManagerTypes {
 public:
  using Action = std::function<void()>;

  bool showMainScreenOnStart = true;
  engine::Ref<UIViewData> mainScreen;
  engine::Ref<engine::GameObject> backgroundScreen;
  engine::Ref<engine::GameObject> backgroundWindows;
  bool closeWindowClickingOnBack = true;
  bool enableNotification = true;
  engine::Ref<Notification> notification;
  float timeNotification = 1.f;
  float timeAnimationScreen = 0.2f;
  float timeAnimationWindow = 0.2f;
  float timeAnimationNotification = 0.2f;

  // Raised, in this order and each only with subscribers, whenever a view is announced. Without view
  // data (a last window closed before any screen) they carry none.
  static engine::Event<const ElementState*>& OnChangeViewMoney();
  static engine::Event<const std::vector<CustomElement>*>& OnChangeViewCustomElements();
  static engine::Event<UIViewData*>& OnChangeView();

  static void ShowScreen(UIViewData* screen, Action onComplete = nullptr);
  static void ShowWindow(UIViewData* window, Action onComplete = nullptr);
  static void HideWindow();
  static void HideAllWindows();
  static void BackToMainScreen(Action onComplete = nullptr);
  static void ShowNotification(const std::string& text, std::shared_ptr<const engine::Sprite> icon = nullptr);
  static void HideNotification();
  static UIViewData* CurrentScreen() { return currentScreen_.get(); }
  static bool IsSelectedMainScreen();
  static int GetCountWindowInStack();

  void ShowScreenLocal(UIViewData* screen, Action onComplete);
  void ShowWindowLocal(UIViewData* window, Action onComplete);
  void HideWindowLocal();
  void HideAllWindowsLocal();
  void BackToMainScreenLocal(Action onComplete);
  void ShowNotificationLocal(const std::string& text, const std::shared_ptr<const engine::Sprite>& icon);
  void HideNotificationLocal();

  const std::vector<engine::Ref<UIViewData>>& windowStack() const { return windows; }
  UIDefaultAnimation* fader() const { return defaultAnimation.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(UIViewData* view, EnTypeUI type, float time, engine::Transform* oldScreen, Action onComplete);
  void Hide(UIViewData* view, EnTypeUI type, float time, engine::Transform* newScreen);
  static void Announce(UIViewData* view);

  engine::Tween notificationTween;
  engine::Ref<UIViewData> lastScreen;
  std::vector<engine::Ref<UIViewData>> windows;
  engine::Ref<UIDefaultAnimation> defaultAnimation;
  float lastTimesShowWindow = 0.f;
  engine::Ref<engine::Button> backgroundButton_;
  int backgroundClick_ = 0;

  static inline engine::Ref<UIViewData> currentScreen_;
};

}  // namespace Orvik::UI
