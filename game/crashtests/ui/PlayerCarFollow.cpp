/*
 * Keeps a HUD control's controller and health fields pointed at the player's current car by
 * writing through the pointers given to Begin. Offline the car container's spawn callback fills in
 * the controller; online OnOnlineCar does so, and in free ride it also watches for the car's
 * death. The owner calls Begin first and End when it is destroyed.
 */
#include "game/crashtests/ui/PlayerCarFollow.h"

#include "game/appflow/online/OnlineMatch.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"

void PlayerCarFollow::Begin(engine::Component* owner, engine::Ref<CarPhysicsController>* controller,
                            engine::Ref<CarHealth>* health) {
  owner_ = owner;
  controller_ = controller;
  health_ = health;
  OnlineCarHooks* online = OnlineCarHooks::Installed();
  // Without installed hooks even a multiplayer match falls through to the container's callback.
  if (OnlineMatch::IsMultiplayer() && online) {
    online->AddCallbackOnPlayerCarSpawn(owner, [this] { OnOnlineCar(); });
    if (OnlineMatch::IsFreeRide()) respawnHandler_ = online->onPlayerCarRespawned().Add(owner, [this] { OnOnlineCar(); });
    return;
  }
  // The callback checks the owner before touching this object, which is a member of its owner and
  // dies with it.
  engine::Ref<engine::Component> self(owner);
  CarContainer::AddOnSpawnCallback([this, self] {
    if (self && CarContainer::Instance && CarContainer::Instance->currCar) {
      *controller_ = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>();
    }
  });
}

void PlayerCarFollow::OnOnlineCar() {
  OnlineCarHooks* online = OnlineCarHooks::Installed();
  auto car = online ? online->CurrentPlayerCar() : std::nullopt;
  if (!car) return;
  // Must come before the fields change: Forget finds the old car's death handler through the old
  // health reference.
  Forget();
  *controller_ = car->controller;
  if (!OnlineMatch::IsFreeRide() || !car->health) return;
  *health_ = car->health;
  deathHandler_ = car->health->OnCarDead.Add(owner_.get(), [this] {
    Forget();
    *controller_ = nullptr;
  });
}

void PlayerCarFollow::Forget() {
  // The pointer is null until Begin has run; the reference behind it is null while no car's health
  // is followed.
  if (!health_) return;
  if (*health_) (*health_)->OnCarDead.Remove(deathHandler_);
  deathHandler_ = 0;
  *health_ = nullptr;
}

void PlayerCarFollow::End() {
  // A handler id of 0 means none was registered.
  if (OnlineCarHooks* online = OnlineCarHooks::Installed(); online && respawnHandler_) {
    online->onPlayerCarRespawned().Remove(respawnHandler_);
  }
  respawnHandler_ = 0;
  Forget();
}
