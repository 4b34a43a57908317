#pragma once
// Multicast event of the engine and the game: a ListenerList that is raised by calling it. Subscribers
// that are objects add their handlers with themselves as owner (`Add(this, ...)`).
#include <utility>

#include "engine/core/ListenerList.h"

namespace engine {

template <class... Args>
class Event : public ListenerList<Args...> {
 public:
  void operator()(Args... args) { this->Invoke(std::forward<Args>(args)...); }
};

}  // namespace engine
