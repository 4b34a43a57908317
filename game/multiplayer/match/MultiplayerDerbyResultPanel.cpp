/*
 * Fills the result panel each time it is enabled, from the place the derby mode has worked out.
 * Texts and icon are set anew on every showing, while the payout and the layout shift each have a
 * flag that lets them happen once. The currency labels are refreshed at the end, after the new
 * balances are saved.
 */
#include "game/multiplayer/match/MultiplayerDerbyResultPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/locale/Localization.h"
#include "game/multiplayer/match/MultiplayerDerbyGameMode.h"
#include "game/profile/CurrenciesInGame.h"

namespace {
void MoveRight(engine::Transform* t, float by) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.x += by;
  t->SetLocalPosition(p);
}
}  // namespace

void MultiplayerDerbyResultPanel::OnEnable() {
  MultiplayerDerbyGameMode* mode = multiplayerDerbyGameMode.get();
  if (!mode) return;
  const int place = mode->PlayerPlace;
  const bool english = engine::Localization::CurrentLanguage() == "English";
  if (playerPositionText) {
    playerPositionText->SetText((english ? "Your position is " : "Ваше место = ") + std::to_string(place));
  }
  if (playerPositionIcon) playerPositionIcon->sprite = place == 1 ? iconWin : iconLose;
  // Places count from 1 and the lists from 0, so place 3 reads index 2. Both lists must reach the
  // place; otherwise the sentence and icon stay as set above, but nothing is paid.
  if (place < 1 || place > static_cast<int>(placeRewards.size()) || place > static_cast<int>(placeGolds.size())) {
    engine::Debug::LogError("[MultiplayerDerbyResultPanel] no reward for place " + std::to_string(place));
    return;
  }
  const int coins = placeRewards[static_cast<size_t>(place - 1)];
  const int golds = placeGolds[static_cast<size_t>(place - 1)];
  if (loseCoins) loseCoins->SetText(std::to_string(coins));
  if (goldCoins) goldCoins->SetText(std::to_string(golds));
  // Shown again (a re-opened panel) it shows the same result and pays nothing more.
  if (!paid_ && mode->IsGameEnded()) {
    paid_ = true;
    engine::PlayerPrefs::SetInt("shopcurrency", engine::PlayerPrefs::GetInt("shopcurrency", 0) + coins);
    engine::PlayerPrefs::SetInt("shopcrystals", engine::PlayerPrefs::GetInt("shopcrystals", 0) + golds);
    engine::PlayerPrefs::Save();
  }
  // MoveRight adds to the current position, so without this flag each showing would push the row
  // 75 further.
  if (!moved_) {
    moved_ = true;
    engine::Transform* row = loseCoins ? loseCoins->transform()->parent() : nullptr;
    if (coins == 0 && loseCoins) {
      loseCoins->gameObject()->SetActive(false);
      MoveRight(row, 75.f);
    }
    if (golds == 0 && goldCoins) {
      goldCoins->gameObject()->SetActive(false);
      // The coin text takes over the place of the hidden crystal text. If both rewards are 0, both
      // shifts apply and the row moves 150 in all.
      if (loseCoins) loseCoins->transform()->SetLocalPosition(goldCoins->transform()->localPosition());
      MoveRight(row, 75.f);
    }
  }
  if (CurrenciesInGame* labels = CurrenciesInGame::Instance.get()) labels->UpdateAll();
}
