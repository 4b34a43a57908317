/*
 * Gives components their convenience calls by forwarding them to the owning object, to Routines or
 * to the Runtime. Timers and routines are kept there under the component's pointer, which is how
 * the stop and cancel calls find them again.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Needs a component already attached to an object; unlike transform(), there is no null fallback
// here or in CompareTag.
const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool on) { Runtime::Get().SetEnabled(this, on); }

bool Component::isActiveAndEnabled() const { return IsAlive() && enabled_ && live_; }

std::string_view Component::TypeName() const {
  // Fallback: the mangled type name; registered classes override.
  return typeid(*this).name();
}

RoutineHandle Component::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
  return Routines::Start(this, std::move(name), std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { Routines::Stop(handle); }

void Component::StopCoroutine(std::string_view name) {
  // StopRoutinesOf takes a pointer to a string, so the view is copied into a local that lasts
  // through the call. StopAllCoroutines leaves the pointer out to match every name.
  std::string n(name);
  Runtime::Get().StopRoutinesOf(this, &n);
}

void Component::StopAllCoroutines() { Runtime::Get().StopRoutinesOf(this); }

// The repeat of -1 marks a one-shot timer.
void Component::Invoke(std::string_view method, float delaySeconds) { InvokeRepeating(method, delaySeconds, -1.f); }

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  if (!IsAlive()) return;
  Runtime::Timer t;
  t.target = this;
  t.method = std::string(method);
  t.repeat = repeatSeconds;
  // A negative delay counts as none: -2 becomes 0.
  Runtime::Get().AddTimer(std::move(t), std::max(0.f, delaySeconds));
}

void Component::CancelInvoke() { Runtime::Get().CancelTimers(this); }

void Component::CancelInvoke(std::string_view method) { Runtime::Get().CancelTimers(this, &method); }

bool Component::IsInvoking(std::string_view method) const { return Runtime::Get().HasTimer(this, method); }

}  // namespace engine
