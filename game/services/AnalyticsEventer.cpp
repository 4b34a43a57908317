/*
 * Turns a name and text pairs into an event, passes it to the current backend and, when that
 * backend is in debug mode, also logs it in coloured form.
 */
#include "game/services/AnalyticsEventer.h"

#include "engine/core/Log.h"
#include "game/services/Analytics.h"

std::string AnalyticsEventer_Parameter::ToString() const {
  return "Name = <color=cyan>" + parameterName + "</color>    ,    Value = <color=yellow>" + parameterValue + "</color>";
}

void AnalyticsEventer::AddLog(std::string_view eventName, const std::vector<AnalyticsEventer_Parameter>& eventParameters) {
  Analytics* module = Analytics::Instance.get();
  // Comes before the name check, so without a backend even a nameless event is dropped without a
  // warning.
  if (!module) return;
  if (eventName.empty()) {
    engine::Debug::LogWarning("[AnalyticsEventer] an event without a name is not sent");
    return;
  }
  AnalyticsEvent event{std::string(eventName)};
  // Each value goes out as text, even one that looks like a number.
  for (const auto& p : eventParameters) event.AddParameter({p.parameterName, p.parameterValue});
  module->AddLog(event);
  if (module->isDebug) {
    std::string line = "EventName = <color=white>" + event.eventName + "</color>";
    for (const auto& p : eventParameters) line += "\n" + p.ToString();
    engine::Debug::Log(line);
  }
}

void AnalyticsEventer::Examples() {
  AddLog("eventName1");
  AddLog("eventName2", {{"Name1", "Value1"}, {"Name2", "Value2"}});
  AddLog("eventName3", {{"Name3", "Value3"}, {"Name4", "Value4"}, {"Name5", "Value5"}});
}
