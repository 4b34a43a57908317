#pragma once
// A button that stores, when clicked, the analytics event to send when the player later leaves the
// mission or trial it starts (the profile's "CurrentMissionID").
#include <string>

#include "game/foundation/utils/ui/AbstractButtonView.h"

class SetEndMissionAnalyticsButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::string endMissionAnalyticsKey;
  std::string_view TypeName() const override { return "SetEndMissionAnalyticsButton"; }

 protected:
  void OnButtonClicked() override;
};
