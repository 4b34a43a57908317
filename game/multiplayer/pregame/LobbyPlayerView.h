#pragma once
// One place of the pre-game room: empty, or a player with a nickname and a ready state; the master
// sees a kick button on occupied places.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class LobbyPlayerView : public engine::Component {
 public:
  engine::Ref<engine::Image> playerStatusImage;
  std::shared_ptr<const engine::Sprite> onlinePlayerView, offlinePlayerView, onlinePlayerReadyView;
  engine::Ref<engine::Text> playerNickname;
  engine::Ref<engine::GameObject> kickButton;

  const std::string& PlayerName() const { return playerName_; }
  bool IsActive() const { return isActive_; }
  bool IsReady() const { return isReady_; }
  int ActorId() const { return actorId_; }

  void SetPlayer(const std::string& nick, int actorId);
  void UnsetPlayer();
  void SetPLayerReady(bool status);
  void SetKickButtonVisible(bool isMaster);
  // The kick button: only the master's client sends the kick.
  void KickPlayer();
  std::string_view TypeName() const override { return "LobbyPlayerView"; }

 private:
  std::string playerName_;
  bool isActive_ = false, isReady_ = false;
  int actorId_ = 0;
};
