/*
 * Builds the typed parameter list of an event. Values set in a scene arrive as text and are
 * converted by their declared type; one that fails conversion is kept as text, so no parameter is
 * lost.
 */
#include "game/services/AnalyticsEvent.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace {

// Accepts the text only if all of it is one number: " +42 " gives 42, while "", "12abc" and values
// beyond 64 bits fail. The plus is skipped by hand because from_chars does not take one.
bool ParseLong(const std::string& text, int64_t* out) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
  if (b < e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, *out);
  return ec == std::errc() && p == e && b < e;
}

bool ParseDouble(const std::string& text, double* out) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
  if (b < e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, *out, std::chars_format::general);
  // from_chars also reads "inf" and "nan", so the finite check turns those away; "1e3" passes as
  // 1000.
  return ec == std::errc() && p == e && b < e && std::isfinite(*out);
}

}  // namespace

AnalyticsEvent::AnalyticsEvent(std::string name, const std::vector<engine::AnalyticsParameter>& parameters)
    : eventName(std::move(name)) {
  AddParameter(parameters);
}

AnalyticsEvent::AnalyticsEvent(std::string name, const std::vector<AnalitycsParameter>& parameters)
    : eventName(std::move(name)) {
  for (const auto& p : parameters) {
    int64_t l = 0;
    double d = 0;
    if (p.valueType == ParameterValueType::Long && ParseLong(p.value, &l)) {
      parameters_.push_back({p.name, l});
    } else if (p.valueType == ParameterValueType::Double && ParseDouble(p.value, &d)) {
      parameters_.push_back({p.name, d});
    } else {
      // Declared text lands here without a warning; only a failed number is logged.
      if (p.valueType != ParameterValueType::String) {
        engine::Debug::LogWarning("[AnalyticsEvent] parameter " + p.name + " of " + eventName + " is not a number: '" +
                                  p.value + "', sent as text");
      }
      parameters_.push_back({p.name, p.value});
    }
  }
}

void AnalyticsEvent::AddParameter(const std::vector<engine::AnalyticsParameter>& parameters) {
  parameters_.insert(parameters_.end(), parameters.begin(), parameters.end());
}
