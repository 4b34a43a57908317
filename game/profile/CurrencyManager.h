#pragma once
// The shop's face over the menu holder of the shop currencies: price checks that sound an error and
// offer the currency shop, spends with a sound, and rewarded videos for a few coins or a crystal.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CurrencyManager : public engine::Component {
 public:
  static inline engine::Ref<CurrencyManager> Instance;
  static constexpr int kVideoCoins = 50;
  static constexpr int kVideoCrystals = 1;

  void Awake() override;

  // True when the shop holder has that much; otherwise the error sound and the currency shop popup.
  static bool CheckCoins(int val);
  static bool CheckCrystals(int val);
  static void AddCoins(int val);
  static void AddCrystals(int val);
  // A spend that cannot be paid changes nothing (false); a paid positive spend plays the coins-off sound.
  static bool SpendCoins(int val);
  static bool SpendCrystals(int val);

  // Bound to the shop's free-coins and free-crystal buttons.
  void AdsNoMoney();
  void AdsNoCrystals();
  void GiveNoMoney();
  void GiveNoCrystals();
  // A paced interstitial when the pacer runs the newer rules.
  void ShowNewBanner();
};
