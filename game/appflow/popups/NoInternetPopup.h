#pragma once
// The no-internet popup: keeps at most one pending action, run once on the next hide; its retry
// button hides it only once the network is back.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class NoInternetPopup : public Common::Utils::ComponentSingleton<NoInternetPopup> {
 public:
  using OnHideDelegate = std::function<void()>;
  NoInternetPopup() { needUnparentSelf = false; }

  engine::Ref<engine::GameObject> popup;

  // A null action keeps the one already stored.
  void Show(OnHideDelegate onHide);
  void Hide();
  void Reconnect();
  bool hasPendingAction() const { return static_cast<bool>(onHide_); }
  std::string_view TypeName() const override { return "NoInternetPopup"; }

 protected:
  void Init() override {}

 private:
  OnHideDelegate onHide_;
};
