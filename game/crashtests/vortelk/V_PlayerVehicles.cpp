#include "game/crashtests/vortelk/V_PlayerVehicles.h"

#include "engine/core/Log.h"

std::shared_ptr<V_PlayerVehicles> V_PlayerVehicles::Instance() {
  // The resources keep the asset once loaded.
  auto loaded = engine::Resources::Load<V_PlayerVehicles>(kResource);
  if (!loaded) engine::Debug::LogError(std::string("[V_PlayerVehicles] no asset at \"") + kResource + "\"");
  return loaded;
}
