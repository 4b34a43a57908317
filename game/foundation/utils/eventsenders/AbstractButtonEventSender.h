#pragma once
// A button that sends its value on a channel when clicked.
#include <memory>

#include "game/foundation/utils/eventsenders/BoolEventSender.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"

namespace Common::Utils::EventSenders {

template <class T, class Channel>
class AbstractButtonEventSender : public Common::Utils::UI::AbstractButtonView {
 public:
  T dataToSend{};
  std::shared_ptr<Channel> eventSender;

 protected:
  void OnButtonClicked() override {
    if (eventSender) eventSender->SendEventWithParams(dataToSend);
  }
};

class BoolButtonEventSender : public AbstractButtonEventSender<bool, BoolEventSender> {};

}  // namespace Common::Utils::EventSenders
