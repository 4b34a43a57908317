#include "game/multiplayer/session/OnlineNotices.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {
engine::Ref<OnlineNoticeView> g_view;
}

void OnlineNoticeView::Awake() {
  g_view = this;
  if (toast) toast->SetActive(false);
  if (noInternetPanel) noInternetPanel->SetActive(false);
}

void OnlineNoticeView::OnDestroy() {
  if (g_view.get() == this) g_view = nullptr;
}

void OnlineNoticeView::ShowToast(const std::string& text) {
  if (toastText) toastText->SetText(text);
  if (toast) toast->SetActive(true);
  StopAllCoroutines();
  StartCoroutine(HideToast(toastSeconds));
}

engine::Routine OnlineNoticeView::HideToast(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  if (toast) toast->SetActive(false);
}

namespace OnlineNotices {

void Toast(const std::string& text) {
  engine::Debug::Log("[TextNotification] " + text);
  if (g_view) g_view->ShowToast(text);
}

void ShowNoInternet() {
  engine::Debug::Log("[NoInternetPopup] shown");
  if (g_view && g_view->noInternetPanel) g_view->noInternetPanel->SetActive(true);
}

}  // namespace OnlineNotices
