#pragma once
// The one list of handlers behind engine events and bound UI events: handlers run in the order they were
// added; a handler added with an owner is dropped once that object is destroyed, so a subscriber never
// has to remember to unsubscribe. Handlers added or removed while the list runs take effect from the next
// run, except that a handler whose owner died meanwhile is skipped at once.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class ListenerList {
 public:
  using Handler = std::function<void(Args...)>;

  // Stays until removed by its id.
  int Add(Handler h) { return Push(nullptr, std::move(h)); }
  // Stays while `owner` lives (and until removed by its id).
  int Add(const Object* owner, Handler h) { return Push(owner ? owner->handle() : nullptr, std::move(h)); }
  void Remove(int id) {
    for (auto& e : entries_) {
      if (e.id == id) e.id = 0;
    }
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.id = 0;
    Compact();
  }
  // Handlers that would run now.
  int Count() const {
    int n = 0;
    for (auto& e : entries_) n += Live(e);
    return n;
  }
  void Invoke(Args... args) {
    ++raising_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      if (!Live(entries_[i])) continue;
      Handler h = entries_[i].fn;  // copy: the handler may remove itself
      h(args...);
    }
    --raising_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<ObjectHandle> owner;  // empty: not bound to an owner
    Handler fn;
  };
  static bool Live(const Entry& e) { return e.id != 0 && (!e.owner || e.owner->alive); }
  int Push(std::shared_ptr<ObjectHandle> owner, Handler h) {
    Compact();
    int id = next_++;
    entries_.push_back({id, std::move(owner), std::move(h)});
    return id;
  }
  void Compact() {
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
  }
  std::vector<Entry> entries_;
  int next_ = 1;
  int raising_ = 0;
};

}  // namespace engine
