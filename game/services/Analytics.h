#pragma once
// The analytics backend on the boot scene's analytics object: starts the SDK's dependency check when it
// is first switched on and raises the ready event once the services are available. The check ends on a
// worker thread; its result is carried to the main thread by the dispatcher before any game state is
// touched, so OnAnalyticsInit is always raised on the main thread. The first instance wins.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/services/AnalyticsEvent.h"

class Analytics : public engine::Component {
 public:
  static inline engine::Ref<Analytics> Instance;
  bool dntDestroyOnLoad = true;
  bool isDebug = false;
  bool isThrowTestException = false;  // read by the crash hook

  // The ready event (main thread).
  static inline engine::Event<> OnAnalyticsInit;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AddLog(const AnalyticsEvent& event);
  void DebugLog(std::string_view text) const;
  bool IsInitialized() const { return initialized_; }
  engine::DependencyStatus dependencyStatus() const { return dependencyStatus_; }

  static void ResetForTests();

 private:
  void OnDependenciesChecked(engine::DependencyStatus status);
  bool initialized_ = false;
  bool checking_ = false;
  engine::DependencyStatus dependencyStatus_ = engine::DependencyStatus::UnavailableOther;
};
