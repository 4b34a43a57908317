#pragma once
// The phone's local notifications service: channels, notifications planned for a wall-clock time,
// the pending list, cancel and dismiss by id, and the reports of received, delivered and expired
// notifications. The control face delivers or expires pending entries, makes creation fail, and lists
// what is planned (the runner prints it at the end of a run).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

struct NotificationChannel {
  std::string id, name, description;
};

struct LocalNotification {
  int id = 0;
  std::string title, body, smallIcon, largeIcon, data;
  int badgeNumber = 0;
  int64_t deliveryTime = 0;  // seconds since the epoch
};

struct PendingNotification {
  LocalNotification notification;
  std::string channelId;
  bool reschedule = false;
};

class LocalNotifications {
 public:
  static void Initialize(std::vector<NotificationChannel> channels);
  static bool IsInitialized();
  // A blank notification; none when the service cannot make one (or is not initialised).
  static std::optional<LocalNotification> CreateNotification();
  // Plans `n` on a known channel; the pending entry stays valid until the list next changes. Null when
  // the service is not initialised or the channel unknown.
  static PendingNotification* Schedule(const LocalNotification& n, const std::string& channelId);
  static const std::vector<PendingNotification>& Pending();
  static void Cancel(int id);   // drops pending ones of that id
  static void Dismiss(int id);  // takes a shown one of that id off the tray
  static int64_t Now();         // the wall clock the delivery times count on (the local clock)

  static Event<const LocalNotification&>& NotificationReceived();
  static Event<const PendingNotification&>& LocalNotificationDelivered();
  static Event<const PendingNotification&>& LocalNotificationExpired();

  // Control face.
  static void FailCreates(int count);  // the next `count` creations give none
  // Delivers the first pending entry of `id` while the game runs: delivered, then received. False when none.
  static bool Deliver(int id);
  static bool Expire(int id);  // drops it unseen and reports it expired
  static const std::vector<LocalNotification>& Shown();  // delivered and not dismissed
  static const std::vector<NotificationChannel>& Channels();
  static int InitializeCount();
  // One line per pending notification, soonest first: "notification ID in MINUTES min: TITLE | BODY".
  static std::vector<std::string> Describe();
  static void ResetForTests();
};

}  // namespace engine
