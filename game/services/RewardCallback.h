#pragma once
// A reward callback bound to the component that asked for the video: once that component is gone
// (its scene unloaded, its object destroyed) the callback is skipped instead of touching it.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RewardCallback {
 public:
  RewardCallback() = default;
  RewardCallback(const engine::Component* owner, std::function<void()> action)
      : owner_(owner), bound_(owner != nullptr), action_(std::move(action)) {}
  template <class C>
  RewardCallback(C* owner, void (C::*method)())
      : RewardCallback(owner, [owner, method] { (owner->*method)(); }) {}
  // For actions that touch no scene object (process-wide state only).
  static RewardCallback Unbound(std::function<void()> action) { return RewardCallback(nullptr, std::move(action)); }

  // Something to run, and its owner (if any) still lives.
  bool Live() const { return action_ && (!bound_ || owner_); }
  explicit operator bool() const { return Live(); }
  void operator()() const {
    if (Live()) action_();
  }
  const engine::Component* owner() const { return owner_.get(); }

 private:
  engine::Ref<const engine::Component> owner_;
  bool bound_ = false;
  std::function<void()> action_;
};
