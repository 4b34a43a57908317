#pragma once
// A named car template, as the bot spawner's scene lists hold them.
#include <memory>
#include <string>

namespace engine {
class Prefab;
}

struct CarWithName {
  std::string carName;
  std::shared_ptr<const engine::Prefab> carPrefab;
  const std::string& CarName() const { return carName; }
  const std::shared_ptr<const engine::Prefab>& CarPrefab() const { return carPrefab; }
};
