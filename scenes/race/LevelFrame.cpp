/*
 * Turns plain spawn coordinates into scene objects under one "SpawnPoints" parent, collects their
 * transforms in the proxy and passes that proxy to the arena's round frame.
 */
#include "scenes/race/LevelFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "scenes/arena/ArenaKit.h"

using engine::GameObject;
using engine::Quaternion;

namespace scenes::race {

namespace {
engine::Transform* Point(GameObject* parent, const char* name, const Spawn& s) {
  GameObject* p = GameObject::Create(name, parent->transform());
  p->transform()->SetPositionAndRotation(s.at, Quaternion::Euler(0, s.yaw, 0));
  return p->transform();
}
}  // namespace

void LevelFrame(const Spawn& player, const std::vector<Spawn>& bots) {
  GameObject* points = GameObject::Create("SpawnPoints");
  auto* proxy = points->AddComponent<SpawnPointProxy>();
  proxy->playerSpawnPosition.emplace_back(Point(points, "PlayerSpawn", player));
  for (const Spawn& b : bots) proxy->botSpawnPosition.emplace_back(Point(points, "BotSpawn", b));
  // The flag and the count both come from the list: three bots give {true, 3}, an empty list gives
  // {false, 0}.
  scenes::arena::RoundFrame(proxy, {!bots.empty(), static_cast<int>(bots.size())});
}

}  // namespace scenes::race
