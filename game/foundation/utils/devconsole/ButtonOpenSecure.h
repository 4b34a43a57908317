#pragma once
// An invisible button whose fifth tap opens the access-code panel.
#include "game/foundation/utils/ui/AbstractButtonView.h"

namespace Common::Utils::DevConsole {

class ButtonOpenSecure : public Common::Utils::UI::AbstractButtonView {
 public:
  static constexpr int TAPS_REQUIRED = 5;
  void Awake() override;
  int counter() const { return _counter; }

 protected:
  void OnButtonClicked() override;

 private:
  int _counter = 0;
};

}  // namespace Common::Utils::DevConsole
