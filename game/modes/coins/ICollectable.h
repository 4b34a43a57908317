#pragma once
// Something the player's car picks up by touching it.
class ICollectable {
 public:
  virtual ~ICollectable() = default;
  virtual void CollectMe() = 0;
  virtual void DestroyMe() = 0;
};
