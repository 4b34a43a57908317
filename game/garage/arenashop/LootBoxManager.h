#pragma once
// The loot box: bought with shop coins at a price that grows with every box opened, it opens one random
// locked car of the loot-box kind (a fixed car on the very first box) and shows it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"

class LootBoxManager : public engine::Component {
 public:
  static constexpr const char* kOpenedKey = "LootboxOpened";

  std::vector<engine::Ref<engine::GameObject>> on, off;
  std::vector<engine::Ref<engine::GameObject>> cars;  // one display per shop car
  int currentCar = 0;
  engine::Ref<engine::TweenAlpha> btnClose;
  int opened = 0;
  std::vector<int> prices;  // price of box n + 1 at index n; the last repeats
  int price = 0;
  engine::Ref<engine::Text> priceText;
  int available = 0;
  engine::Ref<engine::Text> availableText;
  engine::Ref<engine::GameObject> availableLock;
  int firstCarIndex = 5;

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "LootBoxManager"; }

  void TryOpen();
  void CloseLootBox();
  // The car it opened, or -1.
  int OpenRandom();
  void OpenLootBox(int carIndex);
  void UpdatePrice();
  void UpdateAvailable();

 private:
  // The car the next box gives (logged -1 when none), and giving it.
  int ChooseCar();
  void Give(int car);
};
