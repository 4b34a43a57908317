#pragma once
// The lifetime kill count ("PLAYER_KILL_COUNT") on a label, filled into its format text.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/profile/ArenaLinks.h"

class TotalKillView : public engine::Component, public ITotalKills {
 public:
  engine::Ref<engine::Text> label;
  std::string format = "{0}";

  void Awake() override { Refresh(); }
  std::string_view TypeName() const override { return "TotalKillView"; }
  void AddKills(int number) override;
  void Refresh();
};
