#pragma once
// Subscriptions of the start-up sequencer to the two service-ready events. A subscription ends when
// it is dropped, so a sequencer switched off or destroyed is never called.
#include <atomic>
#include <functional>
#include <memory>

class BootEvents {
 public:
  class Subscription {
   public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<std::atomic<bool>> live) : live_(std::move(live)) {}
    ~Subscription() { Drop(); }
    Subscription(Subscription&& o) noexcept : live_(std::move(o.live_)), drop_(std::move(o.drop_)) {}
    Subscription& operator=(Subscription&& o) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    void Drop();

   private:
    friend class BootEvents;
    std::shared_ptr<std::atomic<bool>> live_;
    std::function<void()> drop_;
  };

  // Analytics reports ready.
  static Subscription OnAnalyticsReady(std::function<void()> handler);
  // The advert layer reports ready (main thread).
  static Subscription OnAdsReady(std::function<void()> handler);
};
