/*
 * Coins and their holder talk through the static event Coin::OnCollected, which the manager hears
 * only while enabled. A collected coin raises it, and the manager then counts the coin, drops it
 * from its list, refreshes the texts and pays one coin into the wallet.
 */
#include "game/modes/coins/CoinManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "game/modes/InGameGUI.h"
#include "game/profile/InGameCurrency.h"
#include "game/profile/ShopWallet.h"

using namespace engine;

void Coin::CollectMe() {
  if (isCollected) return;
  // Set before the event goes out, so a second touch cannot count or pay again.
  isCollected = true;
  // Raised before Destroy, because listeners receive this coin's pointer and compare it with their
  // list.
  OnCollected(this);
  if (CoinManager* m = CoinManager::Instance()) m->SpawnParticle(transform());
  Destroy(gameObject());
}

void Coin::DestroyMe() { Destroy(gameObject()); }

void CoinManager::Init() {
  gameObject()->SetActive(false);
  coins.clear();
  for (Component* c : GetComponentsInChildren<Component>(true)) {
    // ICollectable is not a Component, so the list keeps component references and casts them when
    // needed.
    if (dynamic_cast<ICollectable*>(c)) coins.emplace_back(c);
  }
  for (int i = 0; i < kCoinsShown && !coins.empty(); ++i) {
    auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(coins.size())));
    if (Component* c = coins[pick].get()) Destroy(c->gameObject());
    coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void CoinManager::OnEnable() {
  subscription_ = Coin::OnCollected.Add(this, [this](ICollectable* c) { CollectCoin(c); });
}

void CoinManager::OnDisable() { Coin::OnCollected.Remove(subscription_); }

void CoinManager::Start() {
  // Must agree with kCoinsShown, which AddCoin uses for the same text.
  if (InGameGUI* gui = InGameGUI::Instance(); gui && gui->txtFreeride) gui->txtFreeride->SetText("0/10");
}

void CoinManager::CollectCoin(ICollectable* coin) { AddCoin(coin); }

void CoinManager::AddCoin(ICollectable* coin) {
  ++coinsCollected;
  // Entries whose object has gone are dropped together with the collected coin.
  std::erase_if(coins, [&](const Ref<Component>& r) { return !r || dynamic_cast<ICollectable*>(r.get()) == coin; });
  if (coinsTxt) coinsTxt->SetText(std::to_string(coinsCollected));
  if (InGameGUI* gui = InGameGUI::Instance(); gui && gui->txtFreeride) {
    gui->txtFreeride->SetText(std::to_string(coinsCollected) + "/" + std::to_string(kCoinsShown));
  }
  if (InGameCurrency* wallet = InGameCurrency::Instance.get()) {
    wallet->AddCurrency(1, false);
  } else {
    ShopWallet::AddCoins(1, false);
  }
}

void CoinManager::SpawnParticle(Transform* at) {
  if (!particleGet || !at) return;
  part = Instantiate(particleGet, at->position() + Vector3::up, Quaternion::identity);
}
