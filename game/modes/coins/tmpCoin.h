#pragma once
// One collectable coin of a level; its counter remembers it by its index.
#include "engine/core/Component.h"

class tmpCoin : public engine::Component {
 public:
  int index = 0;
  bool isCollected = false;
  // Once per coin: pays through the counter, shows the pick-up effect and removes the coin.
  void CollectMe();
  std::string_view TypeName() const override { return "tmpCoin"; }
};
