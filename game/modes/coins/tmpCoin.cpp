/*
 * Reports the coin's index to the level's counter, which decides whether it pays, then removes the
 * coin. With no counter the coin just disappears, without pay or effect.
 */
#include "game/modes/coins/tmpCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/modes/coins/tmpCoinCounter.h"

using namespace engine;

void tmpCoin::CollectMe() {
  if (isCollected) return;
  isCollected = true;
  if (tmpCoinCounter* counter = tmpCoinCounter::Instance()) {
    counter->AddCoins(1, index);
    if (counter->particleUp) Instantiate(counter->particleUp, transform()->position(), Quaternion::identity);
  }
  Destroy(gameObject());
}
