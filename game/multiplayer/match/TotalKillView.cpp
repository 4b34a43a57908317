/*
 * Adds kills to the count saved in PlayerPrefs and redraws the label from the saved value, so the
 * text follows the store.
 */
#include "game/multiplayer/match/TotalKillView.h"

#include <algorithm>
#include <climits>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Text.h"
#include "game/multiplayer/MultiplayerKillStatusManager.h"

void TotalKillView::AddKills(int number) {
  // Summed in 64 bits: a stored 2147483647 plus 1 gives 2147483648, which the clamp brings back to
  // 2147483647.
  const long long sum = static_cast<long long>(engine::PlayerPrefs::GetInt(MultiplayerKillStatusManager::kLifetimeKills, 0)) + number;
  // A counter near the limit stays at it rather than wrapping to a negative count.
  engine::PlayerPrefs::SetInt(MultiplayerKillStatusManager::kLifetimeKills,
                              static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
  Refresh();
}

void TotalKillView::Refresh() {
  if (!label) return;
  label->SetText(engine::text::Format(format, {std::to_string(engine::PlayerPrefs::GetInt(MultiplayerKillStatusManager::kLifetimeKills, 0))}));
}
