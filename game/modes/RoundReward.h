#pragma once
// Pays a round's reward in shop coins and crystals and writes it on the shown result popup: the coin and
// crystal labels (plain integers, which the double-reward buttons read back), the doubled coins beside
// the double-reward button when given, and the row closed up where an amount is 0.
#include <string_view>

namespace engine {
class Text;
}

void PayRoundReward(std::string_view who, int coins, int crystals, bool achievement, engine::Text* coinsLabel,
                    engine::Text* crystalsLabel, engine::Text* doubledLabel);
