/*
 * Keeps two balances directly in the key-value store with no cached copy, so each change is a
 * fresh read, a saturating add and a write of both keys.
 */
#include "game/profile/ShopWallet.h"

#include <limits>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

using engine::PlayerPrefs;

int32_t ShopWallet::Coins() { return PlayerPrefs::GetInt(CoinsKey, 0); }
int32_t ShopWallet::Crystals() { return PlayerPrefs::GetInt(CrystalsKey, 0); }

int32_t ShopWallet::SaturatingAdd(int32_t a, int32_t b) {
  // Widening first keeps the sum exact: 2147483647 + 1 becomes 2147483648 here and is then capped
  // to 2147483647.
  int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

int32_t ShopWallet::AddCoins(int32_t value, bool clampAtZero) {
  int32_t coins = SaturatingAdd(Coins(), value);
  // With 100 coins, adding -150 stores 0 when clamping and -50 otherwise.
  if (clampAtZero && coins < 0) {
    coins = 0;
    engine::Debug::LogError("Почему отрицательное?");
  }
  PlayerPrefs::SetInt(CoinsKey, coins);
  PlayerPrefs::SetInt(CrystalsKey, Crystals());
  return coins;
}

int32_t ShopWallet::AddCrystals(int32_t value) {
  int32_t crystals = SaturatingAdd(Crystals(), value);
  PlayerPrefs::SetInt(CoinsKey, Coins());
  PlayerPrefs::SetInt(CrystalsKey, crystals);
  return crystals;
}
