/*
 * Copies the component's sprite and colour onto a given object's image; a null object is ignored.
 */
#include "game/foundation/orvikui/UIViewData.h"

#include "engine/ui/Image.h"

namespace Orvik::UI {

void ScreenBackground::SetBackground(engine::GameObject* background) const {
  if (!background) return;
  if (auto* image = background->GetComponent<engine::Image>()) {
    image->sprite = sprite;
    image->color = color;
  }
}

}  // namespace Orvik::UI
