#include "game/garage/TopBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "game/profile/oddscripts/GameData.h"

void TopBar::Awake() {
  Instance = this;
  // Money and experience paid anywhere (a combo, a mission, a coin) show at once.
  GameData::figuresChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void TopBar::ShowTopBar() {
  if (TopBar* bar = Instance.get()) {
    bar->gameObject()->SetActive(true);
    bar->Refresh();
  }
}

void TopBar::HideTopBar() {
  if (TopBar* bar = Instance.get()) bar->gameObject()->SetActive(false);
}

void TopBar::UpdateTopBar() {
  if (TopBar* bar = Instance.get()) bar->Refresh();
}

void TopBar::Refresh() {
  UpdateMoney();
  UpdateLevel();
}

void TopBar::UpdateMoney() {
  if (!currencyParent || !MoneyValue) return;
  MoneyValue->SetText(engine::text::FormatNumber(GameData::Money(), "0"));
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(currencyParent.get());
}

void TopBar::UpdateLevel() {
  try {
    // A bar without some of the texts (a level's short bar) fills what it has, in this order.
    LevelNumText->SetText(engine::text::FormatNumber(static_cast<float>(GameData::Level()), "0"));
    currentExpText->SetText(engine::text::FormatNumber(GameData::CurrentLevelExp(), "0"));
    needExpText->SetText(engine::text::FormatNumber(GameData::ExpForNextLevel(), "0"));
  } catch (const engine::NullReferenceError&) {
  }
  if (expBar) {
    float need = GameData::ExpForNextLevel();
    expBar->SetValueWithoutNotify(need > 0.f ? GameData::CurrentLevelExp() / need : 0.f);
  }
}

void TopBar::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}
