/*
 * Turns engine log messages into listed console entries. A message goes from the log subscription,
 * by way of the main thread, into Receive, which lists it at once while the console is visible and
 * buffers it otherwise; ShowConsole later lists the buffer. Kind toggles and the text mask only
 * switch existing entries on or off. Requests for a new layout are gathered into one delayed
 * routine. Start has to run first, since it records the main thread and subscribes to the log.
 */
#include "game/foundation/utils/devconsole/DevConsole.h"

#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace Common::Utils::DevConsole {

void DevConsole::Start() {
  // A second console leaves before it subscribes to anything, so its OnDestroy finds no
  // subscription and no listeners to undo.
  if (instance_ && instance_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  _devConsoleEntries.clear();
  _logDatas.clear();
  instance_ = this;
  // Must be set before the subscription below, because OnLogMessageReceived compares every
  // caller's thread with it.
  mainThread_ = std::this_thread::get_id();
  CloseConsole();
  logSubscription_ = engine::Debug::Subscribe(
      [this](const std::string& m, const std::string& s, engine::LogType t) { OnLogMessageReceived(m, s, t); });
  engine::DontDestroyOnLoad(gameObject());
  // Keeps each listener's id next to its toggle, because OnDestroy needs both to remove it; the
  // lambdas hold a bare this and must not outlive the console.
  auto listen = [this](const engine::Ref<engine::Toggle>& toggle, void (DevConsole::*handler)(bool)) {
    if (!toggle) return;
    int id = toggle->onValueChanged.AddListener([this, handler](bool on) { (this->*handler)(on); });
    toggleListeners_.push_back({toggle, id});
  };
  listen(warningToggle, &DevConsole::EnableWarnings);
  listen(errorToggle, &DevConsole::EnableErrors);
  listen(logToggle, &DevConsole::EnableLogs);
  listen(stackTraceToggle, &DevConsole::EnableStackTrace);
}

void DevConsole::OnDisable() {
  // Its routine stops with the object, so a pending rebuild is owed anew.
  isRebuilding = false;
}

void DevConsole::OnDestroy() {
  if (logSubscription_) engine::Debug::Unsubscribe(logSubscription_);
  logSubscription_ = 0;
  for (auto& l : toggleListeners_) {
    if (l.toggle) l.toggle->onValueChanged.RemoveListener(l.id);
  }
  toggleListeners_.clear();
}

void DevConsole::OnLogMessageReceived(const std::string& message, const std::string& stackTrace, engine::LogType type) {
  if (std::this_thread::get_id() != mainThread_) {
    // Only the main thread touches the console; messages from elsewhere follow on the next frame.
    engine::Ref<DevConsole> self = this;
    // The message is copied, as the references end with this call, and the console is held by a
    // Ref, so a console destroyed before the next frame drops the message.
    engine::Loop::PostToMainThread([self, message, stackTrace, type] {
      if (self) self->Receive(message, stackTrace, type);
    });
    return;
  }
  Receive(message, stackTrace, type);
}

void DevConsole::Receive(const std::string& message, const std::string& stackTrace, engine::LogType type) {
  if (!IsAlive()) return;
  // Listing a message may itself log (a missing template, say); such messages wait for this one.
  if (receiving_) {
    receivedWhileReceiving_.push_back({type, message, stackTrace});
    return;
  }
  receiving_ = true;
  std::vector<LogData> work{{type, message, stackTrace}};
  // Each pass handles one batch, and messages logged meanwhile form the next. If listing A logs B,
  // B is parked, A is finished, then work becomes {B}, so the order stays A, B and the vector
  // being looped over never grows.
  while (!work.empty()) {
    for (auto& d : work) {
      if (_currentVisibleStatus) {
        CreateEntry(d.Msg, d.StrTr, d.LogType);
        RebuildLayout();
      } else {
        // Dropping before adding holds the buffer at kMaxKept: with 1000 messages kept, the next
        // one pushes out the first.
        if (_logDatas.size() >= kMaxKept) _logDatas.erase(_logDatas.begin());
        _logDatas.push_back(std::move(d));
      }
    }
    work = std::move(receivedWhileReceiving_);
    receivedWhileReceiving_.clear();
  }
  receiving_ = false;
}

// Errors, asserts and exceptions all fall to the default case and so share one flag.
bool DevConsole::KindShown(engine::LogType kind) const {
  switch (kind) {
    case engine::LogType::Warning:
      return isWarning;
    case engine::LogType::Log:
      return isLog;
    default:
      return isError;
  }
}

void DevConsole::CreateEntry(const std::string& message, const std::string& stackTrace, engine::LogType type) {
  if (!devConsoleEntry) return;
  engine::GameObject* copy = engine::Instantiate(devConsoleEntry, entrySpawnTransform ? entrySpawnTransform->transform() : nullptr);
  DevConsoleEntry* entry = copy ? copy->GetComponent<DevConsoleEntry>() : nullptr;
  // A copy without a DevConsoleEntry on its root is never listed, since the code below needs that
  // component.
  if (!entry) return;
  entry->SetMessage(message);
  entry->SetLogType(type);
  entry->SetStackTrace(stackTrace);
  entry->SetStackTraceActive(showStackTrace);
  // Making room before the push keeps the list at kMaxKept. The oldest entry's object is destroyed
  // as well, because erasing the reference alone would leave it on screen.
  if (_devConsoleEntries.size() >= kMaxKept) {
    if (DevConsoleEntry* oldest = _devConsoleEntries.front().get()) engine::Destroy(oldest->gameObject());
    _devConsoleEntries.erase(_devConsoleEntries.begin());
  }
  _devConsoleEntries.push_back(entry);
  // The hiding has to happen here, because EnableIfMaskSuits returns early for a kind that is
  // switched off and leaves the entry as it was.
  if (!KindShown(DevConsoleEntry::KindOf(type))) copy->SetActive(false);
  EnableIfMaskSuits(*entry);
}

// Applies the text filter to entries of a shown kind only, so typing a filter cannot bring back a
// kind that is toggled off. The match is a case-sensitive substring search: the mask "net" keeps
// "network lost" but hides "Net lost".
void DevConsole::EnableIfMaskSuits(DevConsoleEntry& entry) {
  if (!KindShown(entry.logType())) return;
  bool suits = mask.empty() || entry.Message().find(mask) != std::string::npos;
  entry.gameObject()->SetActive(suits);
}

void DevConsole::ShowConsole() {
  _currentVisibleStatus = true;
  if (canvasGroup) {
    canvasGroup->SetAlpha(1.f);
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
  // The buffer is moved out before the loop. The visible flag is already set, so a message logged
  // while these entries are made is listed directly and does not touch the vector being walked.
  std::vector<LogData> pending = std::move(_logDatas);
  _logDatas.clear();
  for (auto& d : pending) CreateEntry(d.Msg, d.StrTr, d.LogType);
  RebuildLayout();
}

void DevConsole::CloseConsole() {
  _currentVisibleStatus = false;
  if (canvasGroup) {
    canvasGroup->SetAlpha(0.f);
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
  }
}

void DevConsole::EnableKind(engine::LogType kind, bool& flag, bool status) {
  flag = status;
  for (auto& e : _devConsoleEntries) {
    if (!e || e->logType() != kind) continue;
    // The kind's status is applied first and the mask second: switching a kind on shows the entry
    // until the mask hides it again, while switching it off stays final.
    e->gameObject()->SetActive(status);
    EnableIfMaskSuits(*e);
  }
  RebuildLayout();
}

void DevConsole::EnableStackTrace(bool status) {
  showStackTrace = status;
  for (auto& e : _devConsoleEntries) {
    if (e) e->SetStackTraceActive(status);
  }
  RebuildLayout();
}

void DevConsole::OnChangeValue(const std::string& text) {
  mask = text;
  for (auto& e : _devConsoleEntries) {
    if (e) EnableIfMaskSuits(*e);
  }
}

// Many requests share one rebuild: three messages listed in the same frame start a single routine.
// The flag falls when that routine ends or when OnDisable runs.
void DevConsole::RebuildLayout() {
  if (isRebuilding) return;
  isRebuilding = true;
  StartCoroutine(DelayedRebuild());
}

engine::Routine DevConsole::DelayedRebuild() {
  // Requests made during these two frames start nothing new, as the rebuild that follows covers
  // their entries too.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (entrySpawnTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(entrySpawnTransform.get());
  ++layoutRebuilds_;
  isRebuilding = false;
}

}  // namespace Common::Utils::DevConsole
