#include "game/foundation/orvikui/UIActionHandler.h"

using Orvik::UI::UIManager;

void UIActionHandler::Awake() {
  money_ = UIManager::OnChangeViewMoney().Add([this](const auto* s) { ChangeViewMoney(s); });
  custom_ = UIManager::OnChangeViewCustomElements().Add([this](const auto* e) { ChangeCustomElement(e); });
}

void UIActionHandler::OnDestroy() {
  // Always unsubscribed: a handler left on the static events would be called after it is gone.
  UIManager::OnChangeViewMoney().Remove(money_);
  UIManager::OnChangeViewCustomElements().Remove(custom_);
}

const Orvik::UI::UIManagerTypes::CustomElement* UIActionHandler::GetElementByName(
    const std::vector<Orvik::UI::UIManagerTypes::CustomElement>* elements, const std::string& name) {
  if (!elements) return nullptr;
  for (auto& e : *elements) {
    if (e.name == name) return &e;
  }
  return nullptr;
}
