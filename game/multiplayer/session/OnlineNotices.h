#pragma once
// The shared toast and no-internet popup as the online screens use them. Least form until the shared
// popups exist: a scene's notice view shows them, and every notice is logged.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class OnlineNoticeView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> toast;
  engine::Ref<engine::Text> toastText;
  engine::Ref<engine::GameObject> noInternetPanel;
  float toastSeconds = 2.5f;
  void Awake() override;
  void OnDestroy() override;
  void ShowToast(const std::string& text);
  std::string_view TypeName() const override { return "OnlineNoticeView"; }

 private:
  engine::Routine HideToast(float seconds);
};

namespace OnlineNotices {
void Toast(const std::string& text);
void ShowNoInternet();
}  // namespace OnlineNotices
