#pragma once
// The derby's pre-game room: one place per possible player with its nickname and ready state. Ready
// states travel as events 9 and 10; the master may kick players and force the start. When every place
// is ready (or on the force start) each client counts down on its own and loads the room's map.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/multiplayer/OnlineCallbacks.h"
#include "game/multiplayer/pregame/LobbyPlayerView.h"
#include "game/appflow/SceneDataInfo.h"
#include "game/multiplayer/session/OnlineMaps.h"

class LobbyPlayerAssemblyPanel : public OnlineCallbacks {
 public:
  struct PlayerReadyStatusView {
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> readyStatusImage;
    std::shared_ptr<const engine::Sprite> readyImage, notReadyImage;
    engine::Ref<engine::GameObject> readyText, notReadyText;
    engine::Event<bool> OnPlayerStatusChanged;
    void Initialize();
    void DeInitialize();
    void Show(bool status);

   private:
    bool _isSubscribed = false;
    int listener_ = 0;
  };
  struct DerbyStartCountDown {
    engine::Ref<engine::Text> countdownText;
    engine::BoundEvent<> onStartCountDown;
    float timeChange = 0.7f;
    int startCountDownFrom = 5;
    void Initialize(LobbyPlayerAssemblyPanel* panel, const std::string& sceneName);
    void StartCountDown();
    bool started() const { return started_; }

   private:
    engine::Routine CountDown();
    engine::Ref<LobbyPlayerAssemblyPanel> runner_;
    std::string _sceneName;
    bool started_ = false;
  };

  std::shared_ptr<const engine::Prefab> placeTemplate;  // a place with a LobbyPlayerView
  engine::Ref<engine::Transform> spawnPosition;
  PlayerReadyStatusView playerReadyStatusView;
  DerbyStartCountDown derbyStartCountDown;
  engine::Ref<engine::Button> developForceStartButton;
  std::shared_ptr<const SceneDataInfoStorage> sceneDataInfoStorage;  // the derby maps
  engine::Ref<engine::Image> mapPreview;

  void ExitMultiplayer();
  void ForceStart();

  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerEnteredRoom(const engine::net::Player& player) override;
  void OnPlayerLeftRoom(const engine::net::Player& player) override;
  void OnMasterClientSwitched(const engine::net::Player& master) override;
  void OnEvent(uint8_t code, const engine::net::Value& payload, int senderActor) override;
  std::string_view TypeName() const override { return "LobbyPlayerAssemblyPanel"; }

  const std::vector<engine::Ref<LobbyPlayerView>>& places() const { return _players; }
  bool myReadyStatus() const { return _myReadyStatus; }

 private:
  void FillPlaces();
  void SetReadyByActor(int actor, bool status);
  void SendMyStatus();
  void WireForceStart();
  void UnwireForceStart();
  void StartCountDown();
  bool FromMaster(int senderActor) const;

  bool _myReadyStatus = false;
  bool _isSubscribedToMasterButton = false;
  std::vector<engine::Ref<LobbyPlayerView>> _players;
  int statusListener_ = 0, forceStartListener_ = 0;
};
