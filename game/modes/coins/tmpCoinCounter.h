#pragma once
// The coins of one arena level and their storage: which coins were ever collected ("CharFrom" + scene,
// one '0' or '1' per coin) and how many ("CoinsFrom" + scene). A coin pays one shop crystal the first
// time it is collected over the life of the profile and stays hidden in later runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

namespace engine {
class Prefab;
}
class tmpCoin;

class tmpCoinCounter : public Common::Utils::ComponentSingleton<tmpCoinCounter> {
 public:
  engine::Ref<engine::Text> label;
  int totalCoins = 0;
  int collectedNow = 0;
  engine::Ref<engine::GameObject> coinsTab;
  std::shared_ptr<const engine::Prefab> coinPrefab;
  std::vector<engine::Ref<tmpCoin>> coinsTs;
  std::vector<engine::Ref<engine::GameObject>> coinModels;
  std::vector<engine::Ref<engine::Transform>> coinRots;
  std::vector<engine::Ref<tmpCoin>> coinsToHide;
  float rotateSpeed = 1.f;
  std::string s;    // one '0' or '1' per coin
  std::string str;  // as stored
  std::shared_ptr<const engine::Prefab> particleUp;

  static std::string CharKey(const std::string& scene) { return "CharFrom" + scene; }
  static std::string CountKey(const std::string& scene) { return "CoinsFrom" + scene; }

  // Counts `val` coins, marks coin `index` collected and stores both at once; pays nothing for a coin
  // already marked collected.
  void AddCoins(int val, int index);

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "tmpCoinCounter"; }

 protected:
  void Init() override;

 private:
  void ShowLabel();
  std::string scene_;
};
