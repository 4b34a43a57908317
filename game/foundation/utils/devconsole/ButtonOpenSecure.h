#pragma once
// An invisible button whose fifth tap opens the access-code panel.
#include "engine/core/GameObject.h"

namespace Common::Utils::DevConsole {

class ButtonOpenSecure : public engine::Component {
 public:
  static constexpr int TAPS_REQUIRED = 5;
  void OnButtonClicked();
  int counter() const { return _counter; }

 private:
  int _counter = 0;
};

}  // namespace Common::Utils::DevConsole
