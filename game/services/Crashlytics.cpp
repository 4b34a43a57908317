/*
 * Waits for the analytics-ready event, copies the test and debug switches from the analytics
 * instance, and from then on lets Update drive the timer behind the test exceptions. Until that
 * event arrives isInit stays false and Update does nothing.
 */
#include "game/services/Crashlytics.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/services/Analytics.h"

void Crashlytics::OnEnable() {
  // Zero means not subscribed, so a repeated enable adds no second handler.
  if (subscription_ == 0) subscription_ = Analytics::OnAnalyticsInit.Add(this, [this] { OnAnalyticsReady(); });
}

void Crashlytics::OnDisable() {
  Analytics::OnAnalyticsInit.Remove(subscription_);
  subscription_ = 0;
}

void Crashlytics::OnAnalyticsReady() {
  if (Analytics* a = Analytics::Instance.get()) {
    isThrowTestException = a->isThrowTestException;
    debug = a->isDebug;
  }
  if (debug) engine::Debug::Log("Init Crashlytics!");
  engine::AnalyticsSdk::TakeDefaultApp();
  isInit = true;
  currentTimer = static_cast<float>(delayBetweenExceptions);  // the first test exception is due at once
}

void Crashlytics::Update() {
  if (!isInit || !isThrowTestException) return;
  if (currentTimer < static_cast<float>(delayBetweenExceptions)) {
    // Unscaled time keeps the interval running while the game's time scale is zero.
    currentTimer += engine::Time::unscaledDeltaTime();
    return;
  }
  currentTimer = 0;
  ThrowTestException();
}

void Crashlytics::ThrowTestException() {
  if (debug) engine::Debug::Log("ThrowTestException!");
  // Reported the way a caught exception is: logged and recorded, the frame goes on.
  const std::runtime_error error("Test exception please ignore!");
  engine::Debug::LogException(error);
  engine::AnalyticsSdk::RecordNonFatal("std::runtime_error", error.what());
}
