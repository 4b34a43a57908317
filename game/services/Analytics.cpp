/*
 * Brings the analytics SDK up in steps: Awake settles which instance counts and readies the
 * dispatcher, Start launches the dependency check, and the result comes back through the
 * dispatcher to configure the SDK and raise the ready event. Events are then passed on by AddLog.
 */
#include "game/services/Analytics.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/foundation/utils/Dispatcher.h"
#include "game/services/KeepFirstInstance.h"

void Analytics::Awake() {
  if (!KeepFirstInstance(this, Instance, dntDestroyOnLoad)) return;
  Dispatcher::Initialize();  // the ready report needs it
}

void Analytics::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void Analytics::Start() {
  if (Instance.get() != this) return;
  if (isDebug) engine::AnalyticsSdk::SetLogLevel(engine::AnalyticsLogLevel::Debug);
  if (initialized_ || checking_) return;
  checking_ = true;
  // Runs on a worker thread: hand the result over and touch nothing else there.
  engine::AnalyticsSdk::CheckAndFixDependenciesAsync([](engine::DependencyStatus status) {
    Dispatcher::RunOnMainThread([status] {
      // Looked up again on the main thread, because the component that started the check may have
      // been destroyed meanwhile.
      if (Analytics* a = Instance.get()) a->OnDependenciesChecked(status);
    });
  });
}

void Analytics::OnDependenciesChecked(engine::DependencyStatus status) {
  checking_ = false;
  dependencyStatus_ = status;
  if (status != engine::DependencyStatus::Available) {
    // The ready event is not raised on this path and IsInitialized stays false; the stored status
    // tells why.
    DebugLog(std::string("Could not resolve all dependencies: ") + engine::DependencyStatusName(status));
    return;
  }
  if (initialized_) return;
  engine::AnalyticsSdk::TakeDefaultApp();
  DebugLog("Enabling data collection.");
  engine::AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
  DebugLog(std::string("Crash collection enabled: ") + (engine::AnalyticsSdk::IsCrashCollectionEnabled() ? "True" : "False"));
  DebugLog("Set user properties.");
  engine::AnalyticsSdk::SetUserProperty("sign_up_method", engine::Application::platform());
  engine::AnalyticsSdk::SetSessionTimeoutDuration(30 * 60);
  // Set before the event, so a handler that asks IsInitialized already gets true.
  initialized_ = true;
  DebugLog("OnAnalyticsInit!");
  OnAnalyticsInit();
}

void Analytics::AddLog(const AnalyticsEvent& event) {
  DebugLog("Logging a " + event.eventName + " event.");
  auto parameters = event.GetParameters();
  if (parameters.empty()) {
    // An event without parameters takes the SDK's name-only call.
    engine::AnalyticsSdk::LogEvent(event.eventName);
  } else {
    engine::AnalyticsSdk::LogEvent(event.eventName, std::move(parameters));
  }
}

void Analytics::DebugLog(std::string_view text) const {
  if (isDebug) engine::Debug::Log(text);
}

void Analytics::ResetForTests() {
  Instance = nullptr;
  OnAnalyticsInit.Clear();
}
