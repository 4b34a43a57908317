#include "game/profile/CheatBtn.h"

#include "game/profile/CurrencyManager.h"

void CheatBtn::OnClick() {
  if (++taps < 3) return;
  CurrencyManager::AddCoins(10000);
  CurrencyManager::AddCrystals(1000);
  if (tkv) tkv->AddKills(100);
  taps = 0;
}
