#pragma once
// A button that runs its list of pluggable handlers on each click.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/tamselutils/ui/AbstractButtonHandler.h"

namespace Tamsel::Utils::UI {

class ButtonView final : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  std::vector<std::unique_ptr<AbstractButtonHandler>> _buttonHandlers;

  // The settings check of a built scene: takes the button on the object, or reports it missing and
  // switches itself off.
  void OnValidate();
  void OnButtonClicked();

  void Awake() override { OnValidate(); }
  void Start() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

}  // namespace Tamsel::Utils::UI
