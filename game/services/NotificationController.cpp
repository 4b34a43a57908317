/*
 * Registers one notification channel on the first enable, listens to the service's received,
 * delivered and expired events while enabled, and turns MakeNotification calls into scheduled
 * notifications. That first enable has to come before any scheduling, because it fills the
 * channelId handed to Schedule. The debug flag governs logging only.
 */
#include "game/services/NotificationController.h"

#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/media/Device.h"

namespace {

// Local time as the phone writes it in the log: "MM/dd/yyyy HH:mm:ss".
std::string LocalTime(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // localtime_r writes into the caller's own tm instead of a shared static one. The formatted text
  // is 19 characters, well within the buffer.
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &tm);
  return buf;
}

}  // namespace

void NotificationController::OnEnable() {
  using engine::LocalNotifications;
  // isInitialized is never reset, so a later enable renews only the subscriptions below and leaves
  // the channel and Instance as they are.
  if (!isInitialized) {
    Instance = this;
    isInitialized = true;
    const std::string app = engine::AppInfo::identifier();
    channelId = app + "_notification_channel";
    LocalNotifications::Initialize({{channelId, app + " Game Channel", "Generic notifications"}});
  }
  received_ = LocalNotifications::NotificationReceived().Add(this, [this](const engine::LocalNotification& n) {
    if (debug) {
      Log("Notification Recieve!");
      LogFields(n);
    }
    // Dismissing stands outside the debug branch, so it happens with logging off too.
    LocalNotifications::Dismiss(n.id);
  });
  delivered_ = LocalNotifications::LocalNotificationDelivered().Add(this, [this](const engine::PendingNotification& p) {
    if (!debug) return;
    Log("Notification Delivered!");
    LogFields(p.notification);
  });
  expired_ = LocalNotifications::LocalNotificationExpired().Add(this, [this](const engine::PendingNotification& p) {
    if (debug) Log("Notification Expired! Id: " + std::to_string(p.notification.id));
  });
}

void NotificationController::OnDisable() {
  using engine::LocalNotifications;
  // The ids saved by OnEnable are removed here; otherwise each disable and enable would leave
  // another set of handlers behind.
  LocalNotifications::NotificationReceived().Remove(received_);
  LocalNotifications::LocalNotificationDelivered().Remove(delivered_);
  LocalNotifications::LocalNotificationExpired().Remove(expired_);
}

void NotificationController::MakeNotification(const std::string& title, const std::string& text, float timeInMinutes,
                                              bool resheduleNotification, int id, const std::string& small_icon,
                                              const std::string& large_icon, const std::string& data) {
  using engine::LocalNotifications;
  std::optional<engine::LocalNotification> made = LocalNotifications::CreateNotification();
  if (!made) {
    if (debug) Log("Notification is NULL!");
    return;
  }
  engine::LocalNotification& n = *made;
  n.id = id;
  n.title = title;
  n.body = text;
  n.smallIcon = small_icon;
  n.largeIcon = large_icon;
  n.data = data;
  // Minutes become whole seconds, rounded to the nearest: 1.5 gives 90, and 0.01 gives 0.6, which
  // rounds to 1.
  n.deliveryTime = LocalNotifications::Now() + std::llround(static_cast<double>(timeInMinutes) * 60.0);
  if (resheduleNotification) {
    // This loop only reports what is about to be replaced; the cancel after it runs whether or not
    // a match was found.
    for (const engine::PendingNotification& p : LocalNotifications::Pending()) {
      if (p.notification.id == id && debug) Log("CancelNotification! ID = " + std::to_string(id));
    }
    LocalNotifications::Cancel(id);
  }
  engine::PendingNotification* pending = LocalNotifications::Schedule(n, channelId);
  if (!pending) {
    engine::Debug::LogWarning("[NotificationController] the service refused notification " + std::to_string(id));
    return;
  }
  // The flag is set on the record Schedule returns, which exists only once the service has
  // accepted the notification.
  pending->reschedule = resheduleNotification;
  if (debug) Log("Notification add: time: " + LocalTime(n.deliveryTime) + "|channel: " + channelId);
}

void NotificationController::Log(const std::string& line) const { engine::Debug::Log(line); }

void NotificationController::LogFields(const engine::LocalNotification& n) const {
  Log("Id: " + std::to_string(n.id));
  Log("BadgeNumber: " + std::to_string(n.badgeNumber));
  Log("Title: " + n.title);
  Log("Body: " + n.body);
  Log("Data: " + n.data);
}
