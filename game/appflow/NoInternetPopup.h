#pragma once
// The no-internet popup of a screen: shown when a rewarded video is asked for offline. Its close button
// hides it and runs the hide callback given with the last Show.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class NoInternetPopup : public engine::Component {
 public:
  static inline engine::Ref<NoInternetPopup> Instance;
  engine::Ref<engine::GameObject> popup;  // the panel shown; the component's own object when unset

  void Show(std::function<void()> onHide = nullptr);
  void Hide();
  // The popup's retry button: hides it only once the network is back.
  void Reconnect();
  bool shown() const;

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "NoInternetPopup"; }

 private:
  engine::GameObject* Panel() const;
  std::function<void()> onHide_;
};
