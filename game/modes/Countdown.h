#pragma once
// The round's 3-2-1-GO. It holds the driving buttons back until GO, takes the loading cover off in the
// derby and the fall-cars race, lets the derby's bots chooser start it, and at GO starts whichever mode
// manager the level holds. A round starts once.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class InGameGUI;
class MobileButtons;

class Countdown : public Common::Utils::ComponentSingleton<Countdown> {
 public:
  engine::Ref<engine::GameObject> c3, c2, c1, go;
  engine::Ref<MobileButtons> mui;
  engine::Ref<InGameGUI> gui;
  engine::Ref<engine::GameObject> cdet;  // scene data, unused

  // Starts the 3-2-1-GO (the bots chooser's start, a bound button); later calls do nothing.
  void CallCD2();
  engine::Routine CD2();
  // GO: every mode manager present starts its round.
  static void StartGame();
  bool started() const { return cd2Started_; }

  void Start() override;
  std::string_view TypeName() const override { return "Countdown"; }

 protected:
  void Init() override;

 private:
  engine::Routine CD();
  bool cd2Started_ = false;
};
