/*
 * Keeps log messages in one of two bounded stores: plain data while the console is hidden, live
 * entry objects once it has been shown. The scene supplies the public references, and the private
 * handlers run from log and toggle callbacks. The bookkeeping fields at the end belong to the main
 * thread, which other threads reach only by posting.
 */
#pragma once
// Hidden on-device viewer of the engine log for developers and testers: keeps messages while hidden and
// lists them as coloured entries when shown, with kind toggles, stack traces and a text filter.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/utils/devconsole/DevConsoleEntry.h"

namespace Common::Utils::DevConsole {

class DevConsole : public engine::Component {
 public:
  // One buffered message, copied so that it outlives the log callback. The type is the raw one
  // received; it is folded into a kind only when an entry is made.
  struct LogData {
    engine::LogType LogType;
    std::string Msg;
    std::string StrTr;
  };

  // Most entries and buffered messages kept; the oldest go first, so a chatty game cannot exhaust memory.
  static constexpr size_t kMaxKept = 1000;

  engine::Ref<engine::RectTransform> entrySpawnTransform;
  // Optional: without it the visible flag still changes and messages are still listed or buffered,
  // but nothing fades or stops taking taps.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::shared_ptr<const engine::Prefab> devConsoleEntry;  // its root carries a DevConsoleEntry
  engine::Ref<engine::Toggle> warningToggle, logToggle, errorToggle, stackTraceToggle;
  // The kind filters, written by EnableKind through a reference. They decide which entries are
  // active, not which messages are kept, so a hidden kind still counts towards kMaxKept.
  bool isLog = true;
  bool isWarning = true;
  bool isError = true;
  bool showStackTrace = false;
  // Text filter over messages, not stack traces; while it is empty, every entry of a shown kind
  // passes.
  std::string mask;

  // Null until a console's Start has run, so callers test the result.
  static DevConsole* Instance() { return instance_.get(); }

  void ShowConsole();
  void CloseConsole();
  void OnChangeValue(const std::string& text);

  bool visible() const { return _currentVisibleStatus; }
  int layoutRebuilds() const { return layoutRebuilds_; }
  // An element can refer to an object that is already gone, which is why the console's own loops
  // test each one.
  const std::vector<engine::Ref<DevConsoleEntry>>& entries() const { return _devConsoleEntries; }
  const std::vector<LogData>& buffered() const { return _logDatas; }

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnLogMessageReceived(const std::string& message, const std::string& stackTrace, engine::LogType type);
  void Receive(const std::string& message, const std::string& stackTrace, engine::LogType type);
  void EnableLogs(bool status) { EnableKind(engine::LogType::Log, isLog, status); }
  void EnableWarnings(bool status) { EnableKind(engine::LogType::Warning, isWarning, status); }
  void EnableErrors(bool status) { EnableKind(engine::LogType::Error, isError, status); }
  // The flag must be the member that KindShown reads for the same kind, because the mask check
  // that follows relies on its new value.
  void EnableKind(engine::LogType kind, bool& flag, bool status);
  void EnableStackTrace(bool status);
  void CreateEntry(const std::string& message, const std::string& stackTrace, engine::LogType type);
  void EnableIfMaskSuits(DevConsoleEntry& entry);
  bool KindShown(engine::LogType kind) const;
  void RebuildLayout();
  engine::Routine DelayedRebuild();

  bool _currentVisibleStatus = false;
  std::vector<engine::Ref<DevConsoleEntry>> _devConsoleEntries;
  std::vector<LogData> _logDatas;
  // True from a rebuild request until its routine finishes; left true without a running routine,
  // it would block all later rebuilds.
  bool isRebuilding = false;
  int layoutRebuilds_ = 0;
  // Zero means not subscribed, as in a duplicate console that left Start early.
  int logSubscription_ = 0;
  struct ToggleListener {
    engine::Ref<engine::Toggle> toggle;
    int id;
  };
  std::vector<ToggleListener> toggleListeners_;
  std::thread::id mainThread_;
  // Guards Receive against re-entry. A plain bool is enough, since Receive runs on the main thread
  // only.
  bool receiving_ = false;
  std::vector<LogData> receivedWhileReceiving_;

  static inline engine::Ref<DevConsole> instance_;
};

}  // namespace Common::Utils::DevConsole
