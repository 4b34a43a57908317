#pragma once
// The shop coins ("shopcurrency") and shop crystals ("shopcrystals") as the key-value store holds them.
// Every holder goes through here and re-reads the keys before each change, so two holders alive at the
// same time (or code that writes the keys directly) never overwrite each other's changes. Sums
// saturate at the 32-bit limits instead of wrapping.
#include <cstdint>
#include <string_view>

class ShopWallet {
 public:
  static constexpr std::string_view CoinsKey = "shopcurrency";
  static constexpr std::string_view CrystalsKey = "shopcrystals";

  static int32_t Coins();
  static int32_t Crystals();
  // Adds (or, negative, removes) and stores both keys; returns the new amount.
  static int32_t AddCoins(int32_t value, bool clampAtZero);
  static int32_t AddCrystals(int32_t value);
  static int32_t SaturatingAdd(int32_t a, int32_t b);
};

// A text label a holder writes its amount into (the UI layer's label stands behind it).
class ICurrencyLabel {
 public:
  virtual ~ICurrencyLabel() = default;
  virtual void SetText(std::string_view text) = 0;
};
