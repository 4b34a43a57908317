#pragma once
// Scene components that send a configured analytics event: on a click, on a call, or once per install
// when created.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"
#include "game/services/AnalyticsEventer.h"

class Analytics_OnClickSendEvent : public engine::Component {
 public:
  std::string eventName;
  std::vector<AnalyticsEventer_Parameter> parameters;
  void LogEvent();
  void OnClick() { LogEvent(); }
};

class AnalyticsButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::string eventName;

 protected:
  void OnButtonClicked() override;
};

// Sends its event straight to the backend the first time it is created on this install.
class EventOnAwake : public engine::Component {
 public:
  std::string eventName;
  bool oneshotEvent = false;
  void Awake() override;

 private:
  std::string prefixKey;
};
