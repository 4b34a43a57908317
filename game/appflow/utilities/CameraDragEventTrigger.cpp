/*
 * Routes drag events from the object's event trigger to the chase camera's three callbacks. Awake
 * makes sure a trigger exists before Start needs it. Start asks the `chaseCamera` hook for the
 * camera and binds it, or, when there is none yet, leaves it to a coroutine that asks once more
 * after half a second.
 */
#include "game/appflow/utilities/CameraDragEventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
constexpr float kRetrySeconds = 0.5f;
}

void ExtensionMethods::AddListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                   std::function<void(engine::PointerEventData&)> listener) {
  trigger.triggers.push_back({eventType, std::move(listener)});
}

void CameraDragEventTrigger::Awake() {
  eventTrigger = GetComponent<engine::EventTrigger>();
  if (!eventTrigger) eventTrigger = gameObject()->AddComponent<engine::EventTrigger>();
}

std::optional<ChaseCameraDrag> CameraDragEventTrigger::Camera() {
  // An uninstalled hook counts the same as no camera, because calling an empty std::function would
  // throw.
  return chaseCamera ? chaseCamera() : std::nullopt;
}

void CameraDragEventTrigger::Bind(const ChaseCameraDrag& cam) {
  if (!eventTrigger) return;
  ExtensionMethods::AddListener(*eventTrigger, engine::EventTriggerType::Drag, cam.drag);
  ExtensionMethods::AddListener(*eventTrigger, engine::EventTriggerType::EndDrag, cam.end);
  ExtensionMethods::AddListener(*eventTrigger, engine::EventTriggerType::BeginDrag, cam.begin);
}

void CameraDragEventTrigger::Start() {
  if (isInited) return;
  if (auto cam = Camera()) {
    Bind(*cam);
    isInited = true;
    return;
  }
  engine::Debug::Log("no cam");
  StartCoroutine(Retry());
}

engine::Routine CameraDragEventTrigger::Retry() {
  co_await engine::WaitForSeconds{kRetrySeconds};
  if (auto cam = Camera()) {
    Bind(*cam);
  } else {
    engine::Debug::Log("no cam 2");
  }
}
