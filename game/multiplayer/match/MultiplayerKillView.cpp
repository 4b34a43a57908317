/*
 * Keeps a list of row views as long as the kill table and rewrites every row on each refresh.
 * Start destroys the whole object outside multiplayer; otherwise it waits for the table through a
 * creation callback, which subscribes Refresh to kill updates and draws the first state. Refresh
 * evens out the row count, sorts a copy of the entries and fills the rows in that order.
 */
#include "game/multiplayer/match/MultiplayerKillView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/multiplayer/MultiplayerKillStatusManager.h"

void PlayerKillStatusView::SetKillCount(int kills) {
  if (playerKillCount) playerKillCount->SetText(std::to_string(kills));
}
void PlayerKillStatusView::SetPlayerName(const std::string& name) {
  if (playerNameText) playerNameText->SetText(name);
}
void PlayerKillStatusView::SetColor(const engine::Color& color) {
  if (playerNameText) playerNameText->color = color;
  if (playerKillCount) playerKillCount->color = color;
}

void MultiplayerKillView::Start() {
  if (!MultiplayerExtensions::IsMultiplayer()) {
    engine::Destroy(gameObject());
    return;
  }
  MultiplayerKillStatusManager::Instance();  // on the master this creates the table
  engine::Ref<MultiplayerKillView> self = this;
  MultiplayerKillStatusManager::AddCallbackOnCreate([self] {
    // A second run would overwrite refreshHandler_, and OnDestroy could then remove only the newer
    // subscription.
    if (!self || self->setUp_) return;
    self->setUp_ = true;
    self->_scoreViews.clear();
    self->refreshHandler_ = MultiplayerKillStatusManager::OnPlayerKillsUpdate().Add(self.get(), [self] {
      if (self) self->Refresh();
    });
    self->Refresh();
  });
}

void MultiplayerKillView::OnDestroy() {
  if (refreshHandler_) MultiplayerKillStatusManager::OnPlayerKillsUpdate().Remove(refreshHandler_);
}

void MultiplayerKillView::Refresh() {
  MultiplayerKillStatusManager* table = MultiplayerKillStatusManager::Instance();
  if (!table) return;
  // Dead references go first so that the size comparisons below count live rows only.
  std::erase_if(_scoreViews, [](const auto& r) { return !r; });
  const auto& entries = table->ScoreViews();
  while (_scoreViews.size() > entries.size()) {
    engine::Destroy(_scoreViews.front()->gameObject());
    _scoreViews.erase(_scoreViews.begin());
  }
  engine::Transform* parent = spawnPosition ? spawnPosition.get() : transform();
  while (_scoreViews.size() < entries.size() && rowTemplate) {
    engine::GameObject* row = engine::Instantiate(rowTemplate, parent);
    auto* view = row->GetComponent<PlayerKillStatusView>();
    // A template without the view would never lengthen the list, so the loop has to end here.
    if (!view) break;
    _scoreViews.emplace_back(view);
  }
  std::vector<std::pair<int, std::string>> sorted;
  for (const auto& [actor, entry] : entries) sorted.push_back(entry);
  // Pairs compare by kills, then name: (3, Al), (5, Cy), (3, Bob) become Cy, Bob, Al.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a > b; });
  for (size_t i = 0; i < sorted.size() && i < _scoreViews.size(); ++i) {
    _scoreViews[i]->SetKillCount(sorted[i].first);
    _scoreViews[i]->SetPlayerName(sorted[i].second);
    // Sending each row to the end in turn leaves the siblings in sorted order.
    _scoreViews[i]->transform()->SetAsLastSibling();
  }
}
