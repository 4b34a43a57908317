/*
 * Fills a level with copies of a template as part of the scene's loading. Awake registers the
 * component with SceneLoader2, whose call to StartLoadProcess runs the subclass's SpawnObjects and
 * then destroys the component. Both spawners place one pose at a time with waits in between; as
 * the level may go during a wait, they work from local copies and stop once the parent transform
 * has gone.
 */
#include "game/appflow/placement/PrefabWorldInstanciater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/appflow/SceneLoader2.h"

namespace {
constexpr float kBetweenCopies = 0.02f;
constexpr float kRequestPoll = 0.01f;
}  // namespace

void AbstractPrefabWorldInstanciater::Awake() {
  if (SceneLoader2* loader = SceneLoader2::Instance()) {
    loader->RegisterSceneLoadingProcess(this);
  } else {
    engine::Debug::LogWarning("[AbstractPrefabWorldInstanciater] '" + gameObject()->name() +
                              "': no scene loader to wait for it; nothing placed");
  }
}

void AbstractPrefabWorldInstanciater::DestroySelf() { engine::Destroy(this); }

engine::Task<> AbstractPrefabWorldInstanciater::StartLoadProcess() {
  // The weak handle shows after the wait whether the component still exists; a plain this could
  // point to a destroyed object.
  engine::Ref<AbstractPrefabWorldInstanciater> self = this;
  engine::Task<> spawn = SpawnObjects();
  co_await spawn;
  if (self) self->DestroySelf();
}

engine::Task<> PrefabWorldInstanciater::SpawnObjects() {
  // Copied before the first wait: this component may go with its level meanwhile.
  const auto poses = _worldPositionAndRotations;
  // Sharing ownership keeps the template alive even if the component goes.
  const auto source = prefab;
  engine::Ref<engine::Transform> under = transform();
  // Still before the first wait, so gameObject() can be used for the message.
  if (!source) {
    engine::Debug::LogWarning("[PrefabWorldInstanciater] '" + gameObject()->name() + "' has no template");
    co_return;
  }
  for (const WorldPositionAndRotation& pose : poses) {
    if (!under) co_return;
    engine::GameObject* copy = engine::Instantiate(source, under.get());
    copy->transform()->SetPositionAndRotation(pose.WorldPosition(), pose.Rotation());
    copy->transform()->SetLocalScale(pose.Scale());
    // The wait also follows the last copy, so 10 poses add 10 waits, 0.2 in all.
    engine::Task<> wait = engine::Tasks::Delay(kBetweenCopies);
    co_await wait;
  }
}

engine::Task<> ResourcePrefabWorldInstanciater::SpawnObjects() {
  const auto poses = _worldPositionAndRotations;
  const std::string path = objectToSpawnAddressableName;
  engine::Ref<engine::Transform> under = transform();
  for (const WorldPositionAndRotation& pose : poses) {
    // The template is requested anew for each pose, so a failure part-way leaves the earlier
    // copies in place.
    std::shared_ptr<engine::Resources::Request> request = engine::Resources::LoadAsync(path);
    while (request && request->operation && !request->operation->isDone()) {
      engine::Task<> poll = engine::Tasks::Delay(kRequestPoll);
      co_await poll;
    }
    // A missing request, a load without an asset and an asset of another type all give null here.
    auto prefab = request ? std::dynamic_pointer_cast<const engine::Prefab>(request->asset) : nullptr;
    if (!prefab) {
      engine::Debug::LogWarning("[ResourcePrefabWorldInstanciater] no object template at '" + path +
                                "'; placing ends");
      co_return;
    }
    // Tested after the polling, during which the level may have gone; nothing waits between this
    // and the Instantiate call.
    if (!under) co_return;
    engine::GameObject* copy = engine::Instantiate(prefab, under.get());
    copy->transform()->SetPositionAndRotation(pose.WorldPosition(), pose.Rotation());
    copy->transform()->SetLocalScale(pose.Scale());
    pose.ApplyAdditionalSettingsOn(*copy);
  }
}
