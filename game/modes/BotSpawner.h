#pragma once
// Computer-car spawner. Least form: whether every bot is wrecked, which a bot's death view asks.
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class BotSpawner : public Common::Utils::ComponentSingleton<BotSpawner> {
 public:
  bool allBotsCrashed = false;
  std::string_view TypeName() const override { return "BotSpawner"; }

 protected:
  void Init() override;
};
