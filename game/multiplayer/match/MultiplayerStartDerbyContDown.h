#pragma once
// The online derby's start: counts down on the gameplay panel, then frees this device's car. In free
// ride the start is at once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class MultiplayerStartDerbyContDown : public engine::Component {
 public:
  engine::Ref<engine::Text> countdownText;
  int countdownFrom = 5;
  engine::Event<> onDerbyStarted;

  void Start() override;
  std::string_view TypeName() const override { return "MultiplayerStartDerbyContDown"; }

 private:
  engine::Routine CountDown();
};
