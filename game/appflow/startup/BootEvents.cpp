/*
 * Ties a handler of either service-ready event to the life of its Subscription, which pairs a
 * shared live flag, checked by the registered callback, with a function that removes that
 * callback.
 */
#include "game/appflow/startup/BootEvents.h"

#include <utility>

#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"

BootEvents::Subscription& BootEvents::Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // Ends the subscription held so far; otherwise its callback would stay registered.
    Drop();
    live_ = std::move(o.live_);
    drop_ = std::move(o.drop_);
  }
  return *this;
}

void BootEvents::Subscription::Drop() {
  // The flag goes first, so a callback still reached before its removal skips the handler.
  if (live_) *live_ = false;
  live_.reset();
  if (drop_) std::exchange(drop_, {})();
}

BootEvents::Subscription BootEvents::OnAnalyticsReady(std::function<void()> handler) {
  auto live = std::make_shared<std::atomic<bool>>(true);
  Subscription s(live);
  int id = Analytics::OnAnalyticsInit.Add([live, handler] {
    if (*live) handler();
  });
  s.drop_ = [id] { Analytics::OnAnalyticsInit.Remove(id); };
  return s;
}

BootEvents::Subscription BootEvents::OnAdsReady(std::function<void()> handler) {
  auto live = std::make_shared<std::atomic<bool>>(true);
  Subscription s(live);
  int id = AdsManager::OnAdsInitEvent.Add([live, handler] {
    if (*live) handler();
  });
  s.drop_ = [id] { AdsManager::OnAdsInitEvent.Remove(id); };
  return s;
}
