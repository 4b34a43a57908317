#include "game/garage/TopBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "game/profile/oddscripts/GameData.h"

void TopBar::Awake() {
  Instance = this;
  // Money and experience paid anywhere (a combo, a mission, a coin) show at once.
  GameData::figuresChanged.Add(this, [this] { Refresh(); });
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
  if (moneyText) moneyText->SetText(engine::text::FormatNumber(GameData::Money(), "0"));
  if (levelText) levelText->SetText(std::to_string(GameData::Level()));
  if (expBar) {
    float need = GameData::ExpForNextLevel();
    expBar->SetValueWithoutNotify(need > 0.f ? GameData::CurrentLevelExp() / need : 0.f);
  }
}

void TopBar::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}
