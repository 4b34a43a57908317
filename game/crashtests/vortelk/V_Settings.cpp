#include "game/crashtests/vortelk/V_Settings.h"

#include "engine/core/Log.h"

std::shared_ptr<V_Settings> V_Settings::Instance() {
  // The resources keep the asset once loaded.
  auto loaded = engine::Resources::Load<V_Settings>(kResource);
  if (!loaded) engine::Debug::LogError(std::string("[V_Settings] no asset at \"") + kResource + "\"");
  return loaded;
}
