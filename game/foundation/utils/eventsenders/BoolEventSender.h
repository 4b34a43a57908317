#pragma once
// The bool event channel and the view that turns its events into three bound events.
#include "game/foundation/utils/eventsenders/AbstractEventSender.h"
#include "game/foundation/utils/eventsenders/AbstractEventSenderView.h"

namespace Common::Utils::EventSenders {

class BoolEventSender : public AbstractEventSenderOf<bool> {
 public:
  using AbstractEventSenderOf<bool>::AbstractEventSenderOf;
};

class BoolEventSenderView : public AbstractEventSenderView<bool, BoolEventSender> {
 public:
  engine::Event<bool> onGetEvent;
  engine::Event<> onGetTrueEvent;
  engine::Event<> onGetFalseEvent;

 protected:
  void OnGetEventAction(bool data) override {
    onGetEvent.Invoke(data);
    if (data) {
      onGetTrueEvent.Invoke();
    } else {
      onGetFalseEvent.Invoke();
    }
  }
};

}  // namespace Common::Utils::EventSenders
