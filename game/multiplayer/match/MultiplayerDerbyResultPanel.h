#pragma once
// The online derby's result: the place sentence and icon, and the place's shop coins and crystals,
// paid once per match however often the panel is shown.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MultiplayerDerbyGameMode;

class MultiplayerDerbyResultPanel : public engine::Component {
 public:
  std::vector<int> placeRewards;  // shop coins for place 1, 2, ...
  std::vector<int> placeGolds;    // shop crystals for place 1, 2, ...
  engine::Ref<engine::Text> loseCoins;
  engine::Ref<engine::Text> goldCoins;  // optional
  engine::Ref<engine::Text> playerPositionText;
  engine::Ref<engine::Image> playerPositionIcon;
  std::shared_ptr<const engine::Sprite> iconLose, iconWin;
  engine::Ref<MultiplayerDerbyGameMode> multiplayerDerbyGameMode;

  bool paid() const { return paid_; }

  void OnEnable() override;
  std::string_view TypeName() const override { return "MultiplayerDerbyResultPanel"; }

 private:
  bool paid_ = false;
  bool moved_ = false;
};
