/*
 * Passes a button's clicks to a list of handlers, run in list order. Start subscribes and then
 * initialises the handlers that support it; OnDestroy unsubscribes before it disposes of them.
 */
#include "game/foundation/tamselutils/ui/ButtonView.h"

#include "engine/core/Log.h"

namespace Tamsel::Utils::UI {

void ButtonView::OnValidate() {
  if (!button) button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError("Missing Button!");
    SetEnabled(false);
  }
}

void ButtonView::Start() {
  if (button) listener_ = button->onClick.AddListener([this] { OnButtonClicked(); });
  for (auto& h : _buttonHandlers) {
    // The cast gives null for an empty entry as well as for a handler without the interface, so
    // both are skipped.
    if (auto* i = dynamic_cast<Common::IInitable*>(h.get())) i->Initialize();
  }
}

void ButtonView::OnDestroy() {
  if (button && listener_) button->onClick.RemoveListener(listener_);
  listener_ = 0;
  for (auto& h : _buttonHandlers) {
    if (auto* d = dynamic_cast<Common::IDisposable*>(h.get())) d->Dispose();
  }
}

void ButtonView::OnButtonClicked() {
  for (auto& h : _buttonHandlers) {
    if (h) h->OnButtonClickedHandler();
  }
}

}  // namespace Tamsel::Utils::UI
