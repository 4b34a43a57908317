#pragma once
// A push button: a click on it (press and release over it) raises onClick while it is interactable.
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  BoundEvent<> onClick;
  // What the button says where it has no text of its own (the window shows it as a caption).
  std::string caption;
  void OnPointerClick(PointerEventData& e) override;
  // Same as a click by the player (ignored while not interactable).
  void Press();
  std::string_view TypeName() const override { return "Button"; }
};

}  // namespace engine
