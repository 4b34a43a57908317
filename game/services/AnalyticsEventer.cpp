#include "game/services/AnalyticsEventer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsSdk.h"

void Analytics::Awake() {
  // Persistent: the first module wins and survives scene loads.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void Analytics::Start() {
  if (Instance.get() != this || isInitialized) return;
  // The stand-in SDK has no dependency check to wait for: ready on the module's first frame.
  isInitialized = true;
  if (isDebug) engine::Debug::Log("OnAnalyticsInit!");
  OnAnalyticsInit.Invoke();
}

void Analytics::AddLog(const AnalyticsEvent& event) {
  if (isDebug) engine::Debug::Log("Logging a " + event.name + " event.");
  engine::AnalyticsSdk::LogEvent({event.name, event.parameters});
}

void AnalyticsEventer::AddLog(std::string_view eventName,
                              const std::vector<std::pair<std::string, std::string>>& eventParameters) {
  Analytics* module = Analytics::Instance.get();
  if (!module) return;
  module->AddLog(AnalyticsEvent{std::string(eventName), eventParameters});
}
