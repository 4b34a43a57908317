#pragma once
// The match scoreboard: one row per player of the kill table, most kills first (equal kills by
// nickname, the later in text order first), refreshed on every change of the table.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Text.h"

class PlayerKillStatusView : public engine::Component {
 public:
  engine::Ref<engine::Text> playerNameText, playerKillCount;
  void SetKillCount(int kills);
  void SetPlayerName(const std::string& name);
  void SetColor(const engine::Color& color);
  std::string_view TypeName() const override { return "PlayerKillStatusView"; }
};

class MultiplayerKillView : public engine::Component {
 public:
  std::shared_ptr<engine::Prefab> rowTemplate;
  engine::Ref<engine::Transform> spawnPosition;

  const std::vector<engine::Ref<PlayerKillStatusView>>& rows() const { return _scoreViews; }

  void Start() override;
  void OnDestroy() override;
  void Refresh();
  std::string_view TypeName() const override { return "MultiplayerKillView"; }

 private:
  std::vector<engine::Ref<PlayerKillStatusView>> _scoreViews;
  int refreshHandler_ = 0;
  bool setUp_ = false;
};
