#pragma once
// The crash-reporting hook: starts crash reporting once analytics is ready and, with the backend's test
// switch on, reports a test exception at once and then every delayBetweenExceptions seconds of real
// time. The test exception is logged and recorded as a non-fatal error; it never leaves the hook.
#include "engine/core/Component.h"

class Crashlytics : public engine::Component {
 public:
  int delayBetweenExceptions = 60;
  float currentTimer = 0;
  bool isInit = false;
  bool debug = false;
  bool isThrowTestException = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnAnalyticsReady();
  void ThrowTestException();
  int subscription_ = 0;
};
