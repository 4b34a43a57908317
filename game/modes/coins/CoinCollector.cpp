/*
 * Collects a touched coin of either kind. Each needs its own lookup, because tmpCoin does not
 * implement ICollectable.
 */
#include "game/modes/coins/CoinCollector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/modes/coins/ICollectable.h"
#include "game/modes/coins/tmpCoin.h"

using namespace engine;

void CoinCollector::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* g = other->gameObject();
  if (auto* any = g->GetComponent<ICollectable>()) any->CollectMe();
  if (auto* cc = g->GetComponent<tmpCoin>()) cc->CollectMe();
}
