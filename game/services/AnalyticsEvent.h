#pragma once
// An analytics event as the SDK takes it: a name and typed parameters (text, 64-bit integer, double).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/AnalyticsSdk.h"

enum class ParameterValueType { String = 0, Long = 1, Double = 2 };

// A parameter set in a scene: the value as text, converted by its type when the event is built.
struct AnalitycsParameter {
  ParameterValueType valueType = ParameterValueType::String;
  std::string name;
  std::string value;
};

class AnalyticsEvent {
 public:
  explicit AnalyticsEvent(std::string name) : eventName(std::move(name)) {}
  AnalyticsEvent(std::string name, const std::vector<engine::AnalyticsParameter>& parameters);
  // A value that does not parse as its type is sent as text (and logged).
  AnalyticsEvent(std::string name, const std::vector<AnalitycsParameter>& parameters);

  void AddParameter(engine::AnalyticsParameter parameter) { parameters_.push_back(std::move(parameter)); }
  void AddParameter(const std::vector<engine::AnalyticsParameter>& parameters);
  std::vector<engine::AnalyticsParameter> GetParameters() const { return parameters_; }

  std::string eventName;

 private:
  std::vector<engine::AnalyticsParameter> parameters_;
};
