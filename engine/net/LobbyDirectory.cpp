/*
 * Keeps claimed names, listed rooms and pending changes under one mutex, so a call sees the three
 * lists in step. Claim reserves a name without listing it, and publishing a removal frees it
 * again.
 */
#include "engine/net/LobbyDirectory.h"

#include <algorithm>

namespace engine::net {

bool InProcessDirectory::Claim(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (std::find(claimed_.begin(), claimed_.end(), name) != claimed_.end()) return false;
  claimed_.push_back(name);
  return true;
}

void InProcessDirectory::Publish(const RoomInfo& info) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(rooms_.begin(), rooms_.end(), [&](const RoomInfo& r) { return r.name == info.name; });
  if (info.removedFromList) {
    if (it != rooms_.end()) rooms_.erase(it);
    std::erase(claimed_, info.name);
  } else if (it != rooms_.end()) {
    *it = info;
  } else {
    rooms_.push_back(info);
  }
  // Publishing A, B, then A again leaves B, A: the newest listing replaces the older one and moves
  // last. Removals are queued too.
  auto ch = std::find_if(changes_.begin(), changes_.end(), [&](const RoomInfo& r) { return r.name == info.name; });
  if (ch != changes_.end()) changes_.erase(ch);
  changes_.push_back(info);
}

std::vector<RoomInfo> InProcessDirectory::Snapshot() const {
  std::lock_guard lock(mutex_);
  return rooms_;
}

std::vector<RoomInfo> InProcessDirectory::TakeChanges() {
  std::lock_guard lock(mutex_);
  return std::exchange(changes_, {});
}

}  // namespace engine::net
