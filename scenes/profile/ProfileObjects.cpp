#include "scenes/profile/ProfileObjects.h"

#include "engine/core/GameObject.h"
#include "game/foundation/utils/KeepOnSceneLoad.h"
#include "game/profile/newcars/NewCarsAddData.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "scenes/trials/TrialMaps.h"

namespace scenes::profile {
namespace {

// Cars added after the first release; every car of the game is in the constants table so far.
const NewCarsAddData& NewerCars() {
  static const NewCarsAddData cars;
  return cars;
}

}  // namespace

void AddProfileObjects() {
  if (!GameData::Instance) {
    engine::GameObject* go = engine::GameObject::Create("GameData");
    go->AddComponent<KeepOnSceneLoad>();
    go->AddComponent<GameData>()->_newCarsAddDatas = &NewerCars();
  }
  if (!SessionData::Instance) {
    engine::GameObject* go = engine::GameObject::Create("SessionData");
    go->AddComponent<KeepOnSceneLoad>();
    go->AddComponent<SessionData>()->derbyTrialDatas = trials::DerbyTrials();
  }
}

}  // namespace scenes::profile
