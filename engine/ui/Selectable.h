#pragma once
// Base of the controls a player touches (button, toggle, slider, input field): the interactable switch,
// which canvas groups above may veto, and the visual transition between normal, highlighted, pressed,
// selected and disabled states.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::shared_ptr<const Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal", highlightedTrigger = "Highlighted", pressedTrigger = "Pressed",
              selectedTrigger = "Selected", disabledTrigger = "Disabled";
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  AnimationTriggers animationTriggers;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own switch, the canvas groups above, and the component being active and enabled.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  void Select();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ApplyTransition();
  bool pressed_ = false;
  bool hovered_ = false;
  bool selected_ = false;

 private:
  bool interactable_ = true;
  Graphic* targetGraphic_ = nullptr;  // guarded by the Ref below
  Ref<Component> targetRef_;
};

}  // namespace engine
