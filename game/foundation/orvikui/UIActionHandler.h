#pragma once
// Base of widgets that restyle themselves with the shown view's shared-element looks.
#include <string>
#include <vector>

#include "game/foundation/orvikui/UIManager.h"

class UIActionHandler : public engine::Component {
 public:
  void Awake() override;

 protected:
  virtual void ChangeViewMoney(const Orvik::UI::UIManagerTypes::ElementState* state) = 0;
  virtual void ChangeCustomElement(const std::vector<Orvik::UI::UIManagerTypes::CustomElement>* elements) = 0;
  static const Orvik::UI::UIManagerTypes::CustomElement* GetElementByName(
      const std::vector<Orvik::UI::UIManagerTypes::CustomElement>* elements, const std::string& name);

 private:
};
