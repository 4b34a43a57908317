/*
 * Credits the wallet and writes the same amounts on the popup; without a wallet the labels are
 * still filled in and the missing payment is logged as an error.
 */
#include "game/modes/RoundReward.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/modes/InGameGUI.h"
#include "game/profile/InGameCurrency.h"

void PayRoundReward(std::string_view who, int coins, int crystals, bool achievement, engine::Text* coinsLabel,
                    engine::Text* crystalsLabel, engine::Text* doubledLabel) {
  if (InGameCurrency* wallet = InGameCurrency::Instance.get()) {
    wallet->AddCurrency(coins, achievement);
    wallet->AddCrystals(crystals);
  } else {
    engine::Debug::LogError("[" + std::string(who) + "] no InGameCurrency in the level; the reward is not paid");
  }
  if (coinsLabel) coinsLabel->SetText(std::to_string(coins));
  // Widened before doubling: 1,500,000,000 coins give 3,000,000,000, which a 32-bit int cannot
  // hold.
  if (doubledLabel) doubledLabel->SetText(std::to_string(int64_t{coins} * 2));
  if (crystalsLabel) crystalsLabel->SetText(std::to_string(crystals));
  InGameGUI::LayoutResultLabels(coinsLabel, crystalsLabel);
}
