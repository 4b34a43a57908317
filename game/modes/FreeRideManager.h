#pragma once
// Marks a free-ride level run without the derby manager; the round frame starts it at GO.
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class FreeRideManager : public Common::Utils::ComponentSingleton<FreeRideManager> {
 public:
  void StartGame() {}
  std::string_view TypeName() const override { return "FreeRideManager"; }

 protected:
  void Init() override {}
};
