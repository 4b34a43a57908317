#include "game/foundation/orvikui/UIActionHandler.h"

using Orvik::UI::UIManager;

void UIActionHandler::Awake() {
  // Bound to this handler: the static events drop them when it is destroyed.
  UIManager::OnChangeViewMoney().Add(this, [this](const auto* s) { ChangeViewMoney(s); });
  UIManager::OnChangeViewCustomElements().Add(this, [this](const auto* e) { ChangeCustomElement(e); });
}

const Orvik::UI::UIManagerTypes::CustomElement* UIActionHandler::GetElementByName(
    const std::vector<Orvik::UI::UIManagerTypes::CustomElement>* elements, const std::string& name) {
  if (!elements) return nullptr;
  for (auto& e : *elements) {
    if (e.name == name) return &e;
  }
  return nullptr;
}
