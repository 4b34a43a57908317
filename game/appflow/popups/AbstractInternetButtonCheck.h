#pragma once
// A button that acts only online: offline it shows the no-internet popup instead.
#include "game/foundation/utils/ui/AbstractButtonView.h"

class AbstractInternetButtonCheck : public Common::Utils::UI::AbstractButtonView {
 protected:
  void OnButtonClicked() override;
  virtual void OnButtonClickAction() = 0;
};
