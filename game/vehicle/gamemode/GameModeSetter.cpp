/*
 * Spawns a mode's extra objects while the scene loader waits. Awake registers the setter with the
 * loader; StartLoadProcess then picks the list for the mode, starts a SpawnObject task per entry
 * and waits for them together. In multiplayer it also clears the death mark first and afterwards
 * gives the player's car a limited time to be set up.
 */
#include "game/vehicle/gamemode/GameModeSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/appflow/SceneLoader2.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"
#include "game/vehicle/gamemode/PlayerCarHolder.h"

engine::Task<> ModeSpawnTemplates::SpawnObject(engine::Transform* parent) const {
  // Copied before the first wait: the list this entry lives in may go with its level meanwhile.
  const std::string path = templatePath;
  const WorldPositionAndRotation placement = positionAndRotation;
  // Held as a Ref so that a parent destroyed during loading shows up as null after the wait, and
  // nothing is created.
  engine::Ref<engine::Transform> under = parent;
  std::shared_ptr<engine::Resources::Request> request = engine::Resources::LoadAsync(path);
  // Polls every 10 ms; a missing request or operation skips the loop.
  while (request && request->operation && !request->operation->isDone()) {
    engine::Task<> wait = engine::Tasks::Delay(0.01f);
    co_await wait;
  }
  auto prefab = request ? std::dynamic_pointer_cast<engine::Prefab>(request->asset) : nullptr;
  if (!prefab || !under) co_return;
  engine::GameObject* copy = engine::Instantiate(prefab, under.get());
  copy->transform()->SetPositionAndRotation(placement.worldPosition, placement.rotation);
  copy->transform()->SetLocalScale(placement.scale);
  placement.ApplyAdditionalSettingsOn(*copy);
}

void GameModeSetter::Awake() {
  if (SceneLoader2* loader = SceneLoader2::Instance()) loader->RegisterSceneLoadingProcess(this);
}

engine::Task<> GameModeSetter::StartLoadProcess() {
  const bool online = IsMultiplayer();
  // This copy stays in the coroutine until the spawns end, so the entries they were started from
  // don't depend on the member list.
  const std::vector<ModeSpawnTemplates> list = online ? multiplayerPlayerSpawnTemplates : singlePlayerSpawnTemplates;
  if (online) {
    if (OnlineCarHooks* hooks = OnlineCarHooks::Installed()) hooks->ClearDeathMark();
  }
  std::vector<engine::Task<>> spawns;
  for (const ModeSpawnTemplates& entry : list) spawns.push_back(entry.SpawnObject(transform()));
  engine::Task<> all = engine::Tasks::WhenAll(std::move(spawns));
  co_await all;
  if (!online) co_return;
  engine::Task<> settle = engine::Tasks::Delay(0.2f);
  co_await settle;
  // The result is ignored: a car still being set up after 1 s no longer holds up loading. With the
  // 0.2 s above, the car adds about 1.2 s at most.
  engine::Task<bool> spawned = engine::Tasks::WithTimeout(AwaitCarSpawn(), 1.f);
  co_await spawned;
}

engine::Task<> GameModeSetter::AwaitCarSpawn() {
  for (;;) {
    // Looked up anew on each pass, since the holder may go during the wait; having no holder
    // counts as done.
    PlayerCarHolder* holder = engine::FindObjectOfType<PlayerCarHolder>(true);
    if (!holder || !holder->IsSpawningCar()) co_return;
    engine::Task<> wait = engine::Tasks::Delay(0.1f);
    co_await wait;
  }
}
