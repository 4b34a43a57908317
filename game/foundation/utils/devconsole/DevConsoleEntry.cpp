/*
 * Fills one entry's texts and folds its log type into the three kinds the console filters by.
 * SetLogType stores the folded kind and colours the message from it. Both texts are optional, and
 * each setter skips one that is absent.
 */
#include "game/foundation/utils/devconsole/DevConsoleEntry.h"

namespace Common::Utils::DevConsole {

engine::LogType DevConsoleEntry::KindOf(engine::LogType incoming) {
  switch (incoming) {
    case engine::LogType::Warning:
    case engine::LogType::Log:
      return incoming;
    default:
      return engine::LogType::Error;
  }
}

engine::Color DevConsoleEntry::ColorOf(engine::LogType kind) {
  switch (kind) {
    case engine::LogType::Warning:
      return {1.f, 0.92156863f, 0.015686275f, 1.f};
    case engine::LogType::Log:
      return engine::Color::white();
    default:
      return engine::Color::red();
  }
}

void DevConsoleEntry::SetLogType(engine::LogType incoming) {
  _logType = KindOf(incoming);
  if (messageText) messageText->color = ColorOf(_logType);
}

const std::string& DevConsoleEntry::Message() const {
  // The method returns a reference, so the empty result needs storage that outlives the call; the
  // console's filter then sees an empty message.
  static const std::string none;
  return messageText ? messageText->text() : none;
}

void DevConsoleEntry::SetMessage(const std::string& message) {
  if (messageText) messageText->SetText(message);
}

void DevConsoleEntry::SetStackTrace(const std::string& trace) {
  if (stackTraceText) stackTraceText->SetText(trace);
}

// Only the text's object is switched, so the trace stays stored and reappears when stack traces
// are turned on again.
void DevConsoleEntry::SetStackTraceActive(bool active) {
  if (stackTraceText) stackTraceText->gameObject()->SetActive(active);
}

}  // namespace Common::Utils::DevConsole
