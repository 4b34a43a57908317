#pragma once
// The room's kill table. Least form: the players' kills, the add with its remote call, and the
// callbacks queued until the table exists.
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MultiplayerKillStatusManager : public engine::Component {
 public:
  static MultiplayerKillStatusManager* Instance();
  // Runs at once when the table exists, else when it is created.
  static void AddCallbackOnCreate(std::function<void()> callback);

  // Players of the room by actor number, with their kills.
  std::map<int, int> kills;
  engine::Event<> onKillsUpdated;

  void AddPlayer(int actor) { kills.emplace(actor, 0); }
  void AddKill(int actor);

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "MultiplayerKillStatusManager"; }
};
