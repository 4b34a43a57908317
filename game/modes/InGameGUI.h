#pragma once
// The arena levels' interface. Least form: the HUD lock shown when the player's car is wrecked, and the
// player's car, taken when the spawner starts it.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class InGameGUI : public Common::Utils::ComponentSingleton<InGameGUI> {
 public:
  engine::Ref<engine::GameObject> hudLock;
  engine::Ref<engine::Component> player;  // the player car's CarPhysicsController
  engine::Ref<engine::Text> txtFreeride;   // free ride's coin count
  std::string_view TypeName() const override { return "InGameGUI"; }

 protected:
  void Init() override;
};
