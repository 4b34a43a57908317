#pragma once
// The lobby's list of rooms, the one thing rooms share. Behind this interface so that several room
// servers could later share one directory while each room lives on one server.
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/RoomTypes.h"

namespace engine::net {

class LobbyDirectory {
 public:
  virtual ~LobbyDirectory() = default;
  // Takes a room name for a new room; false when another room holds it.
  virtual bool Claim(const std::string& name) = 0;
  // Adds or updates a listing; a listing with removedFromList drops the room and frees its name.
  virtual void Publish(const RoomInfo& info) = 0;
  virtual std::vector<RoomInfo> Snapshot() const = 0;
  // Listings changed since the last call, in order of change, one per room.
  virtual std::vector<RoomInfo> TakeChanges() = 0;
};

// The directory of one process.
class InProcessDirectory : public LobbyDirectory {
 public:
  bool Claim(const std::string& name) override;
  void Publish(const RoomInfo& info) override;
  std::vector<RoomInfo> Snapshot() const override;
  std::vector<RoomInfo> TakeChanges() override;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> claimed_;
  std::vector<RoomInfo> rooms_;
  std::vector<RoomInfo> changes_;
};

}  // namespace engine::net
