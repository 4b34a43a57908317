#pragma once
// Multicast event: handlers run in subscription order. Handlers added or removed while the event is
// being raised take effect from the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler h) {
    int id = next_++;
    handlers_.push_back({id, std::move(h)});
    return id;
  }
  void Remove(int id) {
    for (auto& e : handlers_) {
      if (e.id == id) e.id = 0;
    }
    Compact();
  }
  void Clear() {
    for (auto& e : handlers_) e.id = 0;
    Compact();
  }
  int Count() const {
    int n = 0;
    for (auto& e : handlers_) n += e.id != 0;
    return n;
  }
  void Invoke(Args... args) {
    ++raising_;
    size_t n = handlers_.size();
    for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
      if (handlers_[i].id == 0) continue;
      Handler h = handlers_[i].fn;  // copy: the handler may remove itself
      h(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    int id;
    Handler fn;
  };
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
  }
  std::vector<Entry> handlers_;
  int next_ = 1;
  int raising_ = 0;
};

}  // namespace engine
