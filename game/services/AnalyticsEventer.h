#pragma once
// The one analytics entry point, and the least analytics module behind it: events by name with text
// parameters, dropped while no module exists.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class Analytics : public engine::Component {
 public:
  static inline engine::Ref<Analytics> Instance;
  bool isDebug = false;
  // Raised once the module is ready to send events (may come from a worker thread).
  static inline engine::Event<> OnAnalyticsInit;
  static inline bool isInitialized = false;
  void Awake() override;
  void Start() override;
  void AddLog(const AnalyticsEvent& event);
};

class AnalyticsEventer {
 public:
  static void AddLog(std::string_view eventName,
                     const std::vector<std::pair<std::string, std::string>>& eventParameters = {});
};
