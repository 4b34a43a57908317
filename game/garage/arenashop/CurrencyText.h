#pragma once
// A canvas text as the label a shop-currency holder writes its amount into.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/profile/ShopWallet.h"

class CurrencyText : public engine::Component, public ICurrencyLabel {
 public:
  void SetText(std::string_view text) override {
    if (auto* t = GetComponent<engine::Text>()) t->SetText(std::string(text));
  }
  std::string_view TypeName() const override { return "CurrencyText"; }
};
