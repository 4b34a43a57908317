/*
 * Models the notification tray in memory: Schedule adds to the pending list, and from there an
 * entry is cancelled, delivered to the shown list, or expired. Time does not deliver anything by
 * itself; Deliver and Expire move entries when called and raise the events. All state sits in one
 * unlocked static, so calls must not overlap across threads.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/services/LocalClock.h"

namespace engine {
namespace {

struct State {
  bool initialized = false;
  int initializeCount = 0;
  std::vector<NotificationChannel> channels;
  std::vector<PendingNotification> pending;
  std::vector<LocalNotification> shown;
  int failCreates = 0;
  Event<const LocalNotification&> received;
  Event<const PendingNotification&> delivered, expired;
};
State& S() {
  static State s;
  return s;
}

// Finds the earliest scheduled match, since Schedule does not stop two entries from sharing an id.
std::vector<PendingNotification>::iterator FindPending(int id) {
  return std::find_if(S().pending.begin(), S().pending.end(),
                      [id](const PendingNotification& p) { return p.notification.id == id; });
}

}  // namespace

void LocalNotifications::Initialize(std::vector<NotificationChannel> channels) {
  // Replaces the whole channel list; entries already pending stay, even if their channel is gone.
  S().channels = std::move(channels);
  S().initialized = true;
  ++S().initializeCount;
}

bool LocalNotifications::IsInitialized() { return S().initialized; }

std::optional<LocalNotification> LocalNotifications::CreateNotification() {
  // Tested before the failure counter, so a call made too early does not use up a scripted
  // failure.
  if (!S().initialized) return std::nullopt;
  if (S().failCreates > 0) {
    --S().failCreates;
    return std::nullopt;
  }
  return LocalNotification{};
}

PendingNotification* LocalNotifications::Schedule(const LocalNotification& n, const std::string& channelId) {
  if (!S().initialized) return nullptr;
  bool known = std::any_of(S().channels.begin(), S().channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channelId; });
  if (!known) return nullptr;
  S().pending.push_back({n, channelId, false});
  // Points into the vector, so a later push or erase may leave it dangling; callers should finish
  // with it at once.
  return &S().pending.back();
}

const std::vector<PendingNotification>& LocalNotifications::Pending() { return S().pending; }

void LocalNotifications::Cancel(int id) {
  // Removes every entry with the id and raises no event, whereas Deliver and Expire take one entry
  // and report it.
  std::erase_if(S().pending, [id](const PendingNotification& p) { return p.notification.id == id; });
}

void LocalNotifications::Dismiss(int id) {
  std::erase_if(S().shown, [id](const LocalNotification& n) { return n.id == id; });
}

int64_t LocalNotifications::Now() { return LocalClock::Now(); }

Event<const LocalNotification&>& LocalNotifications::NotificationReceived() { return S().received; }
Event<const PendingNotification&>& LocalNotifications::LocalNotificationDelivered() { return S().delivered; }
Event<const PendingNotification&>& LocalNotifications::LocalNotificationExpired() { return S().expired; }

// Replaces any failures still left rather than adding to them; a negative count means none.
void LocalNotifications::FailCreates(int count) { S().failCreates = std::max(0, count); }

bool LocalNotifications::Deliver(int id) {
  auto it = FindPending(id);
  if (it == S().pending.end()) return false;
  // Copied because the erase destroys the original, and the handlers below still need a valid
  // object if they change the lists.
  PendingNotification entry = *it;
  S().pending.erase(it);
  S().shown.push_back(entry.notification);
  // Both lists are updated before the events, so handlers already see the entry as shown and no
  // longer pending.
  S().delivered(entry);
  S().received(entry.notification);
  return true;
}

bool LocalNotifications::Expire(int id) {
  auto it = FindPending(id);
  if (it == S().pending.end()) return false;
  PendingNotification entry = *it;
  S().pending.erase(it);
  S().expired(entry);
  return true;
}

const std::vector<LocalNotification>& LocalNotifications::Shown() { return S().shown; }
const std::vector<NotificationChannel>& LocalNotifications::Channels() { return S().channels; }
int LocalNotifications::InitializeCount() { return S().initializeCount; }

std::vector<std::string> LocalNotifications::Describe() {
  // Sorts a copy, so Pending keeps its scheduling order; the stable sort keeps that order for
  // equal delivery times.
  std::vector<PendingNotification> sorted = S().pending;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a.notification.deliveryTime < b.notification.deliveryTime;
  });
  const int64_t now = Now();
  std::vector<std::string> lines;
  for (const PendingNotification& p : sorted) {
    std::ostringstream line;
    // Rounds to the nearest minute, halves away from zero: 80 seconds gives 1 and 90 gives 2. An
    // overdue entry gives a zero or negative number.
    line << "notification " << p.notification.id << " in "
         << std::llround(static_cast<double>(p.notification.deliveryTime - now) / 60.0) << " min: "
         << p.notification.title << " | " << p.notification.body;
    lines.push_back(line.str());
  }
  return lines;
}

// The events are replaced along with the lists and counters.
void LocalNotifications::ResetForTests() { S() = State{}; }

}  // namespace engine
