#pragma once
// An event whose listeners are calls bound with the scene (a target component and a method name, called
// through engine::Methods) or added by code. Raising it runs the bound calls in binding order, then the
// code listeners in the order they were added, as the engine's scene-configured events do. Code
// listeners live in the same ListenerList as engine events, so they can be bound to an owner too.
#include <any>
#include <functional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class BoundEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Code listeners. The id removes the listener again; one added with an owner goes when the owner dies.
  int AddListener(Listener fn) { return listeners_.Add(std::move(fn)); }
  int AddListener(const Object* owner, Listener fn) { return listeners_.Add(owner, std::move(fn)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }
  int listenerCount() const { return listeners_.Count(); }

  // Scene-bound calls: `method` registered with engine::Methods on the target's type. With one event
  // argument the method receives it; a fixed argument, when given, replaces it.
  void AddPersistentListener(Component* target, std::string method, std::any fixedArgument = {}) {
    bound_.push_back({Ref<Component>(target), std::move(method), std::move(fixedArgument)});
  }
  int GetPersistentEventCount() const { return static_cast<int>(bound_.size()); }
  const std::string& GetPersistentMethodName(int index) const { return bound_.at(index).method; }
  Component* GetPersistentTarget(int index) const { return bound_.at(index).target.get(); }

  void Invoke(Args... args) {
    // Copied: a call may bind or unbind others; those take effect on the next raise.
    auto bound = bound_;
    for (auto& b : bound) {
      Component* c = b.target.get();
      if (!c) continue;  // destroyed targets are skipped silently, like the engine does
      std::any arg = b.fixed;
      if constexpr (sizeof...(Args) == 1) {
        if (!arg.has_value()) arg = std::any(std::get<0>(std::tuple<Args...>(args...)));
      }
      if (!Methods::Call(*c, b.method, arg)) {
        Debug::LogError("[BoundEvent] no method '" + b.method + "' on " + c->name());
      }
    }
    listeners_.Invoke(args...);
  }

 private:
  struct Bound {
    Ref<Component> target;
    std::string method;
    std::any fixed;
  };
  ListenerList<Args...> listeners_;
  std::vector<Bound> bound_;
};

}  // namespace engine
