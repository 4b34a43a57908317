/*
 * Ties a subscription on a shared channel to a component's life: Awake adds a listener that
 * forwards each value to the subclass, and OnDestroy removes it.
 */
#pragma once
// A component that listens to one event channel while it exists.
#include <memory>

#include "engine/core/GameObject.h"
#include "game/foundation/utils/eventsenders/AbstractEventSender.h"

namespace Common::Utils::EventSenders {

template <class T, class Channel>
class AbstractEventSenderView : public engine::Component {
 public:
  // Set this before Awake and keep it, since OnDestroy removes the id from whichever channel is
  // held then.
  std::shared_ptr<Channel> eventSender;

  void Awake() override {
    if (eventSender) subscribed_ = eventSender->onSendEvent.Add([this](T value) { OnGetEventAction(value); });
  }
  void OnDestroy() override {
    if (eventSender && subscribed_) eventSender->onSendEvent.Remove(subscribed_);
    subscribed_ = 0;
  }

 protected:
  virtual void OnGetEventAction(T data) = 0;

 private:
  int subscribed_ = 0;
};

}  // namespace Common::Utils::EventSenders
