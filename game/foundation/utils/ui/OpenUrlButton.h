#pragma once
// Small ready buttons: open a web address, open the privacy policy, crash on purpose (developer builds).
#include <string>

#include "game/foundation/utils/ui/AbstractButtonView.h"

namespace Common::Utils::UI {

class OpenUrlButton : public AbstractButtonView {
 public:
  std::string url;

 protected:
  void OnButtonClicked() override;
};

class OpenPrivacyUrlButton : public AbstractButtonView {
 public:
  static std::string PRIVACY_URL();
  void OpenPrivacyPolicy();

 protected:
  void OnButtonClicked() override { OpenPrivacyPolicy(); }
};

}  // namespace Common::Utils::UI

// Ends the process with a forced fatal crash to test crash reporting; inert outside developer builds.
class KillProc : public engine::Component {
 public:
  static constexpr int kFatalErrorCategory = 1;
  void Kill();
};
