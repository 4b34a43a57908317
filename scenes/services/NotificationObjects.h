#pragma once
// The scene object that carries the local-notification controller and, where the reward notices are
// planned, their sender.
namespace engine {
class GameObject;
}

namespace scenes::services {

engine::GameObject* AddNotifications(bool planRewardNotices);

}  // namespace scenes::services
