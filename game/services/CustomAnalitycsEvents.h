#pragma once
// Counted analytics events: each configured event keeps a counter in the key-value store under
// prefKey + its name, and sends name + "_" + counter when its logging rule passes. The first holder
// wins and survives scene loads when dntDestroyOnLoad is set.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

enum class CE_EventName { InterstitialCount = 0, UserLogin = 1 };
enum class CE_LoggingType { OneTime = 0, Continous = 1 };

const char* CE_EventNameText(CE_EventName name);

struct CustomEvent {
  std::string _inspectorName;
  CE_EventName eventName = CE_EventName::InterstitialCount;
  CE_LoggingType loggingType = CE_LoggingType::OneTime;
  int startLoggingFrom = 2;
  int loggingStep = 1;  // -1: every value in range; 0: none
  int maxLogCounter = 5;
  std::vector<int> oneTimeLoggingList;
  int currentLogCounter = 0;
  std::string prefKey = "CustomEvent_";

  // Whether the current counter is sent.
  bool Passes() const;
};

class CustomAnalitycsEvents : public engine::Component {
 public:
  static inline engine::Ref<CustomAnalitycsEvents> Instance;
  bool dntDestroyOnLoad = true;
  std::vector<CustomEvent> events;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Advances the event's counter, logs it, sends it when its rule passes and stores it.
  void LogEvent(CE_EventName name);

 private:
  void Load();
  bool loaded_ = false;
  std::map<CE_EventName, CustomEvent> _customEvents;
};
