#pragma once
// One listed log message of the developer console: the message in its kind's colour and the stack trace.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Common::Utils::DevConsole {

class DevConsoleEntry : public engine::Component {
 public:
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> stackTraceText;

  // The kept kind: Error for errors, asserts and exceptions, else Warning or Log.
  engine::LogType logType() const { return _logType; }
  void SetLogType(engine::LogType incoming);
  const std::string& Message() const;
  void SetMessage(const std::string& message);
  void SetStackTrace(const std::string& trace);
  void SetStackTraceActive(bool active);

  static engine::LogType KindOf(engine::LogType incoming);
  static engine::Color ColorOf(engine::LogType kind);

 private:
  engine::LogType _logType = engine::LogType::Log;
};

}  // namespace Common::Utils::DevConsole
