/*
 * Hides or shows one strip item by comparing its horizontal world extent with the viewport's.
 */
#include "game/garage/crashgarage/StripView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void crashgarage::ShowWhileInsideView(const engine::ScrollRect& strip, engine::GameObject& item) {
  if (!strip.viewport()) return;
  const auto view = strip.viewport()->GetWorldCorners();
  const auto c = engine::RectOf(&item)->GetWorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right. With a view from 0 to 400, an item
  // ending at 400.4 counts as inside and one ending at 401 does not.
  const bool inside = c[0].x >= view[0].x - 0.5f && c[2].x <= view[2].x + 0.5f;
  auto* group = item.GetComponent<engine::CanvasGroup>();
  if (!group) group = item.AddComponent<engine::CanvasGroup>();
  group->SetAlpha(inside ? 1.f : 0.f);
  group->blocksRaycasts = inside;
  group->interactable = inside;
}
