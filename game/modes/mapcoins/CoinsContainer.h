#pragma once
// The collectable coins of a free-mode map: one per position, each paying twice the coin reward once per
// profile and remembered per map. A collected coin is never made again on that map.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/math/Math.h"
#include "engine/ui/Text.h"

class CoinTrigger;
class ScoreCounter;

class CoinsContainer : public engine::Component {
 public:
  static inline engine::Ref<CoinsContainer> Instance;

  std::vector<engine::Vector3> coinsPositions;  // the list index is the coin number
  std::shared_ptr<const engine::Prefab> coinPrefab;
  std::vector<engine::Ref<CoinTrigger>> spawnedCoins;

  int TotalCoinsCount() const { return totalCoinsCount_; }
  int CoinsCollectedCount() const { return coinsCollectedCount_; }

  void CoinCollected(int coinNum);

  // "coin_{n}_collected_map_{scene}" and "coins_collected_on_map_{scene}".
  static std::string CoinKey(int coinNum, const std::string& scene);
  static std::string CollectedCountKey(const std::string& scene);

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CoinsContainer"; }

 private:
  int totalCoinsCount_ = 0;
  int coinsCollectedCount_ = 0;
  std::string scene_;
  engine::Ref<ScoreCounter> _scoreCounter;
  void SpawnCoins();
};

class CoinTrigger : public engine::Component {
 public:
  int CoinNumber = 0;
  bool isCollected = false;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "CoinTrigger"; }
};

// "collected/total" of the map's coins.
class CoinsProgress : public engine::Component {
 public:
  static inline engine::Ref<CoinsProgress> Instance;
  engine::Ref<engine::Text> progressText;

  void RefreshCoinsProgress();
  void Awake() override;
  void OnEnable() override { RefreshCoinsProgress(); }
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CoinsProgress"; }
};
