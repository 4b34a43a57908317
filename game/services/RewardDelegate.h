#pragma once
// A list of reward actions that subscribers add and remove by owner and method name, as the shared
// reward delegate of the advert facade needs: a button removes its reward before adding it so it is
// subscribed once. An action whose owner has gone is skipped.
#include <string>
#include <utility>
#include <vector>

#include "game/services/RewardCallback.h"

class RewardDelegate {
 public:
  // owner + method name identify a subscription.
  void Add(const engine::Component* owner, std::string method, std::function<void()> action) {
    entries_.push_back({owner, std::move(method), RewardCallback(owner, std::move(action))});
  }
  // Removes the latest matching subscription, if any.
  void Remove(const engine::Component* owner, const std::string& method) {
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
    const engine::Component* owner;  // identity only; the callback holds the weak handle
    std::string method;
    RewardCallback action;
  };
  std::vector<Entry> entries_;
};
