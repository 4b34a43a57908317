#pragma once
// The online match's pause and death screen: the continue button, or the respawn button while this
// device's player is marked dead (its free-ride car wrecked); pausing the app leaves the room.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/multiplayer/OnlineCallbacks.h"

class MultiplayerDeathScreen : public OnlineCallbacks {
 public:
  static inline bool isDead = false;
  static inline engine::Ref<MultiplayerDeathScreen> Instance;

  engine::Ref<engine::GameObject> screen;
  engine::Ref<engine::Button> respawnButton, continueButton;
  engine::Ref<engine::CanvasGroup> pauseButtonCanvasGroup;

  void ShowScreen();
  void HideScreen();
  void RespawnButton();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  std::string_view TypeName() const override { return "MultiplayerDeathScreen"; }

 private:
  void FollowCar();
};
