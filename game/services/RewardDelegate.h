#pragma once
// A list of reward actions that subscribers add and remove by name, as the shared reward delegate of
// the advert facade needs: a button removes its reward before adding it so it is subscribed once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class RewardDelegate {
 public:
  // owner + method name identify a subscription.
  void Add(const void* owner, std::string method, std::function<void()> action) {
    entries_.push_back({owner, std::move(method), std::move(action)});
  }
  // Removes the latest matching subscription, if any.
  void Remove(const void* owner, const std::string& method) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->owner == owner && it->method == method) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  // Runs a copy, so actions may change the list while it runs.
  void Invoke() const {
    auto copy = entries_;
    for (auto& e : copy) e.action();
  }

 private:
  struct Entry {
    const void* owner;
    std::string method;
    std::function<void()> action;
  };
  std::vector<Entry> entries_;
};
