#pragma once
// The game's face on the phone's local notifications: one channel, notifications scheduled with
// replacement of pending ones of the same id, and received notifications dismissed at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/LocalNotifications.h"

class NotificationController : public engine::Component {
 public:
  static inline engine::Ref<NotificationController> Instance;
  bool debug = false;
  std::string channelId;

  bool IsInitialized() const { return isInitialized; }
  void MakeNotification(const std::string& title, const std::string& text, float timeInMinutes,
                        bool resheduleNotification, int id, const std::string& small_icon,
                        const std::string& large_icon, const std::string& data);

  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "NotificationController"; }

 private:
  void Log(const std::string& line) const;
  void LogFields(const engine::LocalNotification& n) const;
  bool isInitialized = false;
  int received_ = 0, delivered_ = 0, expired_ = 0;
};
