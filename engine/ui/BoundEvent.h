#pragma once
// An event whose listeners are calls bound with the scene (a target component and a method name, called
// through engine::Methods) or added by code. Raising it runs the bound calls in binding order, then the
// code listeners in the order they were added, as the engine's scene-configured events do.
#include <any>
#include <functional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class BoundEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Code listeners. The id removes the listener again.
  int AddListener(Listener fn) {
    int id = next_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto& l : listeners_) {
      if (l.id == id) l.id = 0;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.id = 0;
    Compact();
  }
  int listenerCount() const {
    int n = 0;
    for (auto& l : listeners_) n += l.id != 0;
    return n;
  }

  // Scene-bound calls: `method` registered with engine::Methods on the target's type. With one event
  // argument the method receives it; a fixed argument, when given, replaces it.
  void AddPersistentListener(Component* target, std::string method, std::any fixedArgument = {}) {
    bound_.push_back({Ref<Component>(target), std::move(method), std::move(fixedArgument)});
  }
  int GetPersistentEventCount() const { return static_cast<int>(bound_.size()); }
  const std::string& GetPersistentMethodName(int index) const { return bound_.at(index).method; }
  Component* GetPersistentTarget(int index) const { return bound_.at(index).target.get(); }

  void Invoke(Args... args) {
    ++raising_;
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
    size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      if (listeners_[i].id == 0) continue;
      Listener fn = listeners_[i].fn;  // the listener may remove itself
      fn(args...);
    }
    --raising_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  struct Bound {
    Ref<Component> target;
    std::string method;
    std::any fixed;
  };
  void Compact() {
    if (raising_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
  }
  std::vector<Entry> listeners_;
  std::vector<Bound> bound_;
  int next_ = 1;
  int raising_ = 0;
};

}  // namespace engine
