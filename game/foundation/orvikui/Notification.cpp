/*
 * Fills a toast with one text and puts the same icon in its image views, switching their objects
 * off without an icon.
 */
#include "game/foundation/orvikui/Notification.h"

namespace Orvik::UI {

void Notification::SetContent(const std::string& text, const std::shared_ptr<const engine::Sprite>& icon) {
  if (textView) textView->SetText(text);
  for (auto& i : iconsViews) {
    if (!i) continue;
    i->sprite = icon;
    i->gameObject()->SetActive(icon != nullptr);
  }
}

}  // namespace Orvik::UI
