/*
 * Records pointer and selection events as the flags pressed_, hovered_ and selected_, and shows
 * the resulting state as a tint, a swapped sprite or an animator trigger. Handlers update their
 * flag and then call ApplyTransition, which works the state out afresh from the flags and the
 * interactable check. Button's click handling is here as well, with Press as the gate in front of
 * onClick.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// The raw pointer is handed out only while targetRef_ still resolves, so the two fields must be
// set together.
Graphic* Selectable::targetGraphic() const { return targetRef_.get() ? targetGraphic_ : nullptr; }
void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  targetRef_ = g;
  ApplyTransition();
}

void Selectable::Awake() {
  // A target assigned before Awake is kept; otherwise the object's own Graphic is used, if it has
  // one.
  if (!targetGraphic()) {
    if (auto* g = GetComponent<Graphic>()) SetTargetGraphic(g);
  }
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Dropping the press here keeps the control from coming back as Pressed when it is switched on
  // again.
  if (!on) pressed_ = false;
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: a control that is both selected and hovered reports
// Selected, and one that may not be used reports Disabled whatever its flags say.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// Assigning transition, colors, spriteState or animationTriggers changes nothing on screen by
// itself; the new values are read the next time this runs.
void Selectable::ApplyTransition() {
  SelectionState s = currentSelectionState();
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Graphic* g = targetGraphic();
      if (!g) break;
      Color c = s == SelectionState::Disabled      ? colors.disabledColor
                : s == SelectionState::Pressed     ? colors.pressedColor
                : s == SelectionState::Selected    ? colors.selectedColor
                : s == SelectionState::Highlighted ? colors.highlightedColor
                                                   : colors.normalColor;
      g->tint = c * colors.colorMultiplier;
      break;
    }
    case Transition::SpriteSwap: {
      // A missing target or a Graphic that is not an Image ends up null here and is left alone.
      auto* img = dynamic_cast<Image*>(targetGraphic());
      if (!img) break;
      // Normal stores null, which removes the sprite of the state before it.
      img->overrideSprite = s == SelectionState::Disabled      ? spriteState.disabledSprite
                            : s == SelectionState::Pressed     ? spriteState.pressedSprite
                            : s == SelectionState::Selected    ? spriteState.selectedSprite
                            : s == SelectionState::Highlighted ? spriteState.highlightedSprite
                                                               : nullptr;
      break;
    }
    case Transition::Animation: {
      auto* a = GetComponent<Animator>();
      if (!a) break;
      const auto& t = animationTriggers;
      a->SetTrigger(s == SelectionState::Disabled      ? t.disabledTrigger
                    : s == SelectionState::Pressed     ? t.pressedTrigger
                    : s == SelectionState::Selected    ? t.selectedTrigger
                    : s == SelectionState::Highlighted ? t.highlightedTrigger
                                                       : t.normalTrigger);
      break;
    }
  }
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
  // Only a press is refused. Hover and selection are still recorded while the control is disabled,
  // so it shows the right state once it is usable again.
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTransition();
}
// Has no interactable check, so a control disabled in mid-press still accepts the release.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTransition();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyTransition();
}
void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyTransition();
}
void Selectable::OnSelect() {
  selected_ = true;
  ApplyTransition();
}
void Selectable::OnDeselect() {
  selected_ = false;
  ApplyTransition();
}
void Selectable::OnEnable() { ApplyTransition(); }
void Selectable::OnDisable() {
  // Forgets the pointer, since its release or exit may not reach a disabled component. selected_
  // is kept, and OnEnable applies it again.
  pressed_ = hovered_ = false;
  ApplyTransition();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  // Calls from code pass the same gate as clicks. The active and enabled test is made here because
  // IsInteractable itself asks only its own switch and the canvas groups.
  if (!IsAlive() || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
