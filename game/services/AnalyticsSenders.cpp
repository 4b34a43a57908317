/*
 * Forwards configured events to analytics; the one-shot sender remembers in the player preferences
 * that it has sent.
 */
#include "game/services/AnalyticsSenders.h"

#include "engine/core/KeyValueStore.h"
#include "game/services/Analytics.h"

void Analytics_OnClickSendEvent::LogEvent() { AnalyticsEventer::AddLog(eventName, parameters); }

void AnalyticsButton::OnButtonClicked() { AnalyticsEventer::AddLog(eventName); }

void EventOnAwake::Awake() {
  // Without a backend nothing is marked, so a later creation can still send.
  if (!oneshotEvent || !Analytics::Instance) return;
  const std::string key = prefixKey + eventName;
  if (eventName.empty() || engine::PlayerPrefs::HasKey(key)) return;
  Analytics::Instance->AddLog(AnalyticsEvent(eventName));
  engine::PlayerPrefs::SetInt(key, 1);
}
