#pragma once
// Event channels: a shared data object through which one component tells many others that something
// happened. Scenes reach one channel through the resource registry, so every holder shares it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Common::Utils::EventSenders {

class AbstractEventSender : public engine::Object {
 public:
  using engine::Object::Object;
  virtual void SendEvent() = 0;
};

template <class T>
class AbstractEventSenderOf : public AbstractEventSender {
 public:
  using AbstractEventSender::AbstractEventSender;
  AbstractEventSenderOf() { onSendEvent.Add([](T) {}); }  // raising never finds it empty

  // The value last sent, or the one set up with the asset.
  T data{};
  engine::Event<T> onSendEvent;

  const T& Data() const { return data; }
  void SendEvent() override { onSendEvent.Invoke(data); }
  void SendEventWithParams(T value) {
    data = value;
    onSendEvent.Invoke(data);
  }
};

}  // namespace Common::Utils::EventSenders
