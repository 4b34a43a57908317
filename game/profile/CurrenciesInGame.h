#pragma once
// Writes the stored shop coins (silver) and crystals (gold) into any number of labels; refreshed by
// whoever writes the keys.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/ShopWallet.h"

class CurrenciesInGame : public engine::Component {
 public:
  static inline engine::Ref<CurrenciesInGame> Instance;
  // Scene data: widget-package labels and canvas texts.
  std::vector<ICurrencyLabel*> labelsSilver, labelsGold, textsSilver, textsGold;
  int silver = 0;
  int gold = 0;

  void Awake() override;
  void Start() override;
  // Re-reads both keys and shows them on every label and text.
  void UpdateAll();
};
