#pragma once
// The network-wait spinner every online screen shows while a request is under way. It stays up at
// least minShowTime seconds of game time per Show, however soon Hide comes.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class QuickLoaderPopup : public Common::Utils::ComponentSingleton<QuickLoaderPopup> {
 public:
  engine::Ref<engine::GameObject> popup;
  float minShowTime = 1.f;
  std::function<void()> onHide;
  float startTime = 0.f;

  // Keeps the previous onHide when none is given.
  void Show(std::function<void()> hideAction = {});
  void Hide();
  bool visible() const { return popup && popup->activeSelf(); }
  // Shortcuts that do nothing in a scene without a spinner.
  static void ShowIfPresent();
  static void HideIfPresent();
  std::string_view TypeName() const override { return "QuickLoaderPopup"; }

 protected:
  void Init() override;

 private:
  engine::Routine DelayedHide(float seconds);
  void HideNow();
  engine::RoutineHandle loaderAwaiter_;
};
