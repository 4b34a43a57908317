/*
 * Creates the notification object and, on request, adds a sender linked to its controller.
 */
#include "scenes/services/NotificationObjects.h"

#include "engine/core/GameObject.h"
#include "game/services/NotificationController.h"
#include "game/services/NotificationSender.h"

namespace scenes::services {

engine::GameObject* AddNotifications(bool planRewardNotices) {
  engine::GameObject* go = engine::GameObject::Create("Notifications");
  auto* controller = go->AddComponent<NotificationController>();
  // The controller comes first because the sender is given a pointer to it.
  if (planRewardNotices) go->AddComponent<NotificationSender>()->notificationController = controller;
  return go;
}

}  // namespace scenes::services
