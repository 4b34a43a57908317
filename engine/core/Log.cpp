/*
 * Passes each message to the subscribed handlers on the caller's thread while holding one lock.
 * The Log* calls all go through Write, which calls a snapshot of the handlers in order of
 * subscription. LogCapture is itself such a subscriber and collects messages under its own lock.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace engine {
namespace {

struct LogState {
  // Recursive: a handler may log, subscribe or unsubscribe from inside its own call.
  std::recursive_mutex mutex;
  // Shared pointers keep a handler alive in Write's snapshot even if it unsubscribes itself during
  // its own call.
  std::map<int, std::shared_ptr<LogHandler>> handlers;
  int nextId = 1;
  std::atomic<bool> enabled{true};
};

LogState& State() {
  static LogState state;
  return state;
}

std::string TypeName(const std::exception& e) {
  // typeid on a polymorphic reference gives the type actually thrown, not std::exception.
  const char* raw = typeid(e).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  // Falls back to the raw name if demangling fails. The buffer comes from malloc, hence free,
  // which also accepts null.
  std::string name = (status == 0 && demangled) ? demangled : raw;
  std::free(demangled);
  return name;
}

}  // namespace

void Debug::Write(LogType type, std::string_view message, std::string_view stack) {
  LogState& s = State();
  // Tested before the copies and the lock, so disabled logging costs little.
  if (!s.enabled.load(std::memory_order_relaxed)) return;
  const std::string msg(message), st(stack);
  // Held through the handler calls, so messages from different threads are delivered one at a time
  // and an Unsubscribe on another thread waits for the delivery to end.
  std::lock_guard lock(s.mutex);
  // A snapshot, so handlers can change the subscriber list while being called.
  std::vector<std::shared_ptr<LogHandler>> snapshot;
  snapshot.reserve(s.handlers.size());
  for (auto& [id, h] : s.handlers) snapshot.push_back(h);
  for (auto& h : snapshot) (*h)(msg, st, type);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what(), TypeName(e)); }

int Debug::Subscribe(LogHandler handler) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids only grow, and ResetForTests doesn't restart them, so an old id can't remove a newer
  // handler.
  const int id = s.nextId++;
  s.handlers.emplace(id, std::make_shared<LogHandler>(std::move(handler)));
  return id;
}

void Debug::Unsubscribe(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.handlers.erase(id);
}

void Debug::SetLogEnabled(bool on) { State().enabled.store(on); }
bool Debug::LogEnabled() { return State().enabled.load(); }

void Debug::ResetForTests() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.handlers.clear();
  s.enabled.store(true);
}

LogCapture::LogCapture() {
  id_ = Debug::Subscribe([this](const std::string& message, const std::string& stack, LogType type) {
    // Needed besides the log lock, because Contains, Count and Clear don't take that one.
    std::lock_guard lock(mutex_);
    entries_.push_back({message, stack, type});
  });
}

// Once this returns, no other thread can still be inside the handler, which uses this object.
LogCapture::~LogCapture() { Debug::Unsubscribe(id_); }

const std::vector<LogCapture::Entry>& LogCapture::entries() const { return entries_; }

bool LogCapture::Contains(std::string_view part) const {
  std::lock_guard lock(mutex_);
  for (const Entry& e : entries_)
    if (e.message.find(part) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogType type) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Entry& e : entries_)
    if (e.type == type) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
