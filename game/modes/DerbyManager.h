#pragma once
// The offline derby. Least form: the living bots, their label and the win when none is left. Bots are
// their cars' health components; a wrecked one is counted out.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class DerbyManager : public Common::Utils::ComponentSingleton<DerbyManager> {
 public:
  std::vector<engine::Ref<engine::Component>> bots;  // living bots
  engine::Ref<engine::Rigidbody> player;             // body of the human player's car
  int botCount = 0;
  std::string derbyLabel;
  bool roundWon = false;

  void AddBot(engine::Component* bot);
  void KillThis(engine::Component* bot);
  std::string_view TypeName() const override { return "DerbyManager"; }

 protected:
  void Init() override;
};
