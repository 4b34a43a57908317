/*
 * Reads the stored counter of each configured event once, then raises it on each request, sends
 * the numbered name if the event's rule accepts the new count, and writes the count back. The
 * reading happens in Start or at the first request, whichever comes first.
 */
#include "game/services/CustomAnalitycsEvents.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/KeepFirstInstance.h"

const char* CE_EventNameText(CE_EventName name) {
  switch (name) {
    case CE_EventName::InterstitialCount: return "InterstitialCount";
    case CE_EventName::UserLogin: return "UserLogin";
  }
  return "InterstitialCount";
}

bool CustomEvent::Passes() const {
  const int n = currentLogCounter;
  switch (loggingType) {
    case CE_LoggingType::OneTime:
      return std::find(oneTimeLoggingList.begin(), oneTimeLoggingList.end(), n) != oneTimeLoggingList.end();
    case CE_LoggingType::Continous:
      if (n < startLoggingFrom || n > maxLogCounter || loggingStep == 0) return false;
      // Multiples are counted from zero, not from startLoggingFrom: with a range of 2 to 5 and a
      // step of 3, only 3 is sent. Testing for a positive step first keeps other negative steps
      // out.
      return loggingStep == -1 || (loggingStep > 0 && n % loggingStep == 0);
  }
  return false;
}

void CustomAnalitycsEvents::Awake() { KeepFirstInstance(this, Instance, dntDestroyOnLoad); }

void CustomAnalitycsEvents::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void CustomAnalitycsEvents::Start() { Load(); }

void CustomAnalitycsEvents::Load() {
  if (loaded_) return;
  loaded_ = true;
  for (const CustomEvent& configured : events) {
    if (_customEvents.count(configured.eventName)) {
      engine::Debug::LogWarning(std::string("[CustomAnalitycsEvents] ") + CE_EventNameText(configured.eventName) +
                                " is configured twice; the first entry counts");
      continue;
    }
    CustomEvent e = configured;
    // The stored key is prefix plus name, such as "CustomEvent_UserLogin"; changing either part
    // starts a new counter at 0.
    e.prefKey = configured.prefKey + CE_EventNameText(e.eventName);
    e.currentLogCounter = engine::PlayerPrefs::GetInt(e.prefKey, 0);
    _customEvents.emplace(e.eventName, std::move(e));
  }
}

void CustomAnalitycsEvents::LogEvent(CE_EventName name) {
  Load();  // a request in the holder's first frame still counts
  auto it = _customEvents.find(name);
  if (it == _customEvents.end()) {
    engine::Debug::LogWarning(std::string("[CustomAnalitycsEvents] ") + CE_EventNameText(name) + " is not configured");
    return;
  }
  CustomEvent& e = it->second;
  ++e.currentLogCounter;
  const std::string text = std::string(CE_EventNameText(name)) + "_" + std::to_string(e.currentLogCounter);
  engine::Debug::Log(text);
  if (e.Passes()) AnalyticsEventer::AddLog(text);
  // The count is stored even when the rule sent nothing, so later values still line up with the
  // number of requests.
  engine::PlayerPrefs::SetInt(e.prefKey, e.currentLogCounter);
}
