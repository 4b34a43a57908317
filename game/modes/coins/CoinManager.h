#pragma once
// The older coin holder and its coins: switched off as soon as it is created, so inert in play; kept
// for the levels that still carry it.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"
#include "game/modes/coins/ICollectable.h"

namespace engine {
class Prefab;
}

class Coin : public engine::Component, public ICollectable {
 public:
  static inline engine::Event<ICollectable*> OnCollected;
  float rotSpeed = 10.f;
  bool isCollected = false;
  void CollectMe() override;
  void DestroyMe() override;
  std::string_view TypeName() const override { return "Coin"; }
};

class CoinManager : public Common::Utils::ComponentSingleton<CoinManager> {
 public:
  static constexpr int kCoinsShown = 10;
  std::vector<engine::Ref<engine::Component>> coins;  // the ICollectable pieces below the holder
  int coinsCollected = 0;
  engine::Ref<engine::Text> coinsTxt;
  std::shared_ptr<const engine::Prefab> particleGet;
  engine::Ref<engine::GameObject> part;

  void CollectCoin(ICollectable* coin);
  void AddCoin(ICollectable* coin);
  void SpawnParticle(engine::Transform* at);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  std::string_view TypeName() const override { return "CoinManager"; }

 protected:
  void Init() override;

 private:
  int subscription_ = 0;
};
