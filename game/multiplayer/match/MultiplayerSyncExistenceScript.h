#pragma once
// Scene objects whose destruction late joiners must learn of: each carries a marker, and the script
// tells a newcomer (and anyone who asks) which of its marked objects are gone, by their place in its list.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/multiplayer/OnlineCallbacks.h"

class SyncExistenceMultiplayerObject : public engine::Component {
 public:
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SyncExistenceMultiplayerObject"; }
};

class MultiplayerSyncExistenceScript : public OnlineCallbacks {
 public:
  static inline engine::Ref<MultiplayerSyncExistenceScript> Instance;

  std::vector<engine::Ref<SyncExistenceMultiplayerObject>> syncExistenceMultiplayerObjects;  // scene data

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "MultiplayerSyncExistenceScript"; }

  void OnObjectDestroyed(const SyncExistenceMultiplayerObject* marker);
  const std::vector<int>& DestroyedIds() const { return _ids; }

  void OnPlayerEnteredRoom(const engine::net::Player& player) override;
  void OnEvent(uint8_t code, const engine::net::Value& payload, int senderActor) override;

 private:
  void SendDestroyed();
  engine::Routine SendLater(float seconds);
  void ApplyDestroyed(const engine::net::Value& payload, int senderActor);

  std::vector<int> _ids;
  bool _isSynced = false;
};
