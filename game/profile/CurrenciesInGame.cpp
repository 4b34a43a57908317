/*
 * Copies the wallet's amounts into the labels on start and on request; nothing polls, so a writer
 * must call UpdateAll after changing the wallet.
 */
#include "game/profile/CurrenciesInGame.h"

#include <string>

void CurrenciesInGame::Awake() { Instance = this; }
void CurrenciesInGame::Start() { UpdateAll(); }

void CurrenciesInGame::UpdateAll() {
  silver = ShopWallet::Coins();
  gold = ShopWallet::Crystals();
  std::string g = std::to_string(gold);
  std::string s = std::to_string(silver);
  for (auto* l : labelsGold) l->SetText(g);
  for (auto* l : textsGold) l->SetText(g);
  for (auto* l : labelsSilver) l->SetText(s);
  for (auto* l : textsSilver) l->SetText(s);
}
