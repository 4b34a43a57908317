/*
 * Places the coins still to be collected on a map and pays for each one driven into. Start loads
 * the map's count and spawns the coins; a CoinTrigger then reports its number to the container,
 * which stores the pickup, pays the money and refreshes the label. Progress lives in the key-value
 * store under two kinds of key, one per coin and one for the map's total. CoinsProgress holds no
 * count of its own and reads the container through Instance.
 */
#include "game/modes/mapcoins/CoinsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/missions_checkpoints/PlayerCar.h"
#include "game/modes/trickscore/ScoreCounter.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"

using engine::PlayerPrefs;

// The number is an index into coinsPositions, so reordering that list or changing the key text
// would make existing profiles lose track of which coins were taken.
std::string CoinsContainer::CoinKey(int coinNum, const std::string& scene) {
  return engine::text::Format(GameConstants::IsCoinCollected, {std::to_string(coinNum), scene});
}

std::string CoinsContainer::CollectedCountKey(const std::string& scene) {
  return engine::text::Format(GameConstants::TotalCoinsCollectedOnMap, {scene});
}

void CoinsContainer::Start() {
  scene_ = SceneLoader::GetCurrSceneName();
  coinsCollectedCount_ = PlayerPrefs::GetInt(CollectedCountKey(scene_), 0);
  SpawnCoins();
}

void CoinsContainer::OnDestroy() {
  // Cleared only if it still points here, so a newer container that has already taken over
  // Instance is not wiped out.
  if (Instance.get() == this) Instance = nullptr;
}

void CoinsContainer::SpawnCoins() {
  // Without a template the loop does not run, but the total below is still set and the label still
  // refreshed.
  if (!coinPrefab) engine::Debug::LogError("[CoinsContainer] no coin template set");
  spawnedCoins.clear();
  for (size_t i = 0; i < coinsPositions.size() && coinPrefab; ++i) {
    if (PlayerPrefs::GetInt(CoinKey(static_cast<int>(i), scene_), 0) != 0) continue;
    engine::GameObject* coin =
        engine::Instantiate(coinPrefab, coinsPositions[i], engine::Quaternion::identity, transform());
    // A template that already has a trigger keeps it; otherwise one is added, so every spawned
    // coin can report its number.
    auto* trigger = coin->GetComponent<CoinTrigger>();
    if (!trigger) trigger = coin->AddComponent<CoinTrigger>();
    trigger->CoinNumber = static_cast<int>(i);
    spawnedCoins.emplace_back(trigger);
  }
  // Counts all positions, including those skipped as collected: 10 positions with 3 taken spawn 7
  // coins, and the label reads "3/10".
  totalCoinsCount_ = static_cast<int>(coinsPositions.size());
  // The label may have been enabled before Start loaded the counts, so it is refreshed once they
  // are known.
  if (CoinsProgress* label = CoinsProgress::Instance.get()) label->RefreshCoinsProgress();
  if (CarPhysicsController* car = freemode::ContainerCar()) _scoreCounter = car->GetComponent<ScoreCounter>();
}

void CoinsContainer::CoinCollected(int coinNum) {
  ++coinsCollectedCount_;
  PlayerPrefs::SetInt(CoinKey(coinNum, scene_), 1);
  PlayerPrefs::SetInt(CollectedCountKey(scene_), coinsCollectedCount_);
  const float reward = 2.f * GameConstants::CoinCollectedReward;
  GameData::SetMoney(GameData::Money() + reward);
  // Saved with the coin, so quitting the map keeps the money the coin paid.
  GameData::Save(false);
  // The player's car may not have been there when the coins were spawned, so the counter is looked
  // up again until one is found.
  if (!_scoreCounter) {
    if (CarPhysicsController* car = freemode::ContainerCar()) _scoreCounter = car->GetComponent<ScoreCounter>();
  }
  // The level's result counts the coin at its base value; the pop-up shows what was paid.
  if (ScoreCounter* counter = _scoreCounter.get()) counter->IncreaseMoneyScore(GameConstants::CoinCollectedReward);
  ScoreCanvas::ShowCoinReward(reward);
  if (CoinsProgress* label = CoinsProgress::Instance.get()) label->RefreshCoinsProgress();
  GameData::figuresChanged();
}

void CoinTrigger::OnTriggerEnter(engine::Collider* other) {
  if (isCollected || !freemode::IsPlayerCollider(other)) return;
  // Set before reporting, so a car with several colliders cannot be paid again for the same coin
  // while it is being destroyed.
  isCollected = true;
  if (CoinsContainer* container = CoinsContainer::Instance.get()) container->CoinCollected(CoinNumber);
  engine::Destroy(gameObject());
}

void CoinsProgress::Awake() {
  Instance = this;
  if (!progressText) progressText = GetComponentInChildren<engine::Text>(true);
}

void CoinsProgress::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void CoinsProgress::RefreshCoinsProgress() {
  CoinsContainer* coins = CoinsContainer::Instance.get();
  if (!coins || !progressText) return;
  progressText->SetText(std::to_string(coins->CoinsCollectedCount()) + "/" + std::to_string(coins->TotalCoinsCount()));
}
