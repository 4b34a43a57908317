#include "game/profile/CheatBtn.h"

#include "game/foundation/utils/BuildSettings.h"
#include "game/profile/CurrencyManager.h"

void CheatBtn::OnClick() {
  if (!BuildSettings::DevTools()) return;  // a developer tool: it pays nothing in a player's build
  if (++taps < 3) return;
  CurrencyManager::AddCoins(10000);
  CurrencyManager::AddCrystals(1000);
  if (tkv) tkv->AddKills(100);
  taps = 0;
}
