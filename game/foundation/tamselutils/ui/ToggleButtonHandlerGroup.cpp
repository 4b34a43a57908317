/*
 * Implements the radio logic that handlers and their group share. A change goes through Set, which
 * stores the value and tells the group; the group switches the other handlers off through their
 * own Set, which asks the group again. Initialize registers a handler and Dispose takes it out,
 * and both then let EnsureValidState correct the group.
 */
#include "game/foundation/tamselutils/ui/ToggleButtonHandlerGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Text.h"
#include "game/foundation/orviknotch/Singleton.h"

namespace Tamsel::Utils::UI {

void AbstractToggleButtonHandler::Set(bool value, bool sendCallback) {
  if (value == isOn) return;
  // Stored before the group is told: while the others are switched off, AnyTogglesOn has to find
  // this one on, or the first of them would switch itself back on.
  isOn = value;
  ToggleButtonHandlerGroup* group = toggleButtonHandlerGroup.get();
  // A disabled group does not interfere with changes; its OnEnable corrects the state later.
  if (group && group->isActiveAndEnabled()) {
    if (isOn) {
      group->NotifyToggleOn(this, sendCallback);
    } else if (!group->AnyTogglesOn() && !group->allowSwitchOff) {
      // The last toggle on cannot be switched off here. If A alone is on, A.Set(false, true) ends
      // with A on and OnValueChanged(true).
      isOn = true;
      group->NotifyToggleOn(this, sendCallback);
    }
  }
  if (sendCallback) OnValueChanged(isOn);
}

// With setMemberValue false only the registration changes and the stored reference stays, which is
// what Initialize and Dispose rely on.
void AbstractToggleButtonHandler::SetToggleGroup(ToggleButtonHandlerGroup* newGroup, bool setMemberValue) {
  if (ToggleButtonHandlerGroup* current = toggleButtonHandlerGroup.get()) current->UnregisterToggle(this);
  if (setMemberValue) toggleButtonHandlerGroup = newGroup;
  if (engine::Alive(newGroup)) {
    newGroup->RegisterToggle(this);
    // A handler that joins while on wins over the members that were on before it.
    if (isOn) newGroup->NotifyToggleOn(this, true);
  }
}

void AbstractToggleButtonHandler::Initialize() {
  SetToggleGroup(toggleButtonHandlerGroup.get(), false);
  if (ToggleButtonHandlerGroup* group = toggleButtonHandlerGroup.get()) group->EnsureValidState();
  // Called even when nothing changed, so that the subclass receives its starting value.
  OnValueChanged(isOn);
}

void AbstractToggleButtonHandler::Dispose() {
  // Keeps the group reference: a disposed handler switched on again is refused by the group.
  SetToggleGroup(nullptr, false);
  // The handler that left may have been the one that was on; the group then switches on its first
  // remaining member if it must keep one.
  if (ToggleButtonHandlerGroup* group = toggleButtonHandlerGroup.get()) group->EnsureValidState();
}

std::string AbstractToggleButtonHandler::ToString() const { return SingletonNaming::FullTypeName(typeid(*this).name()); }

void ToggleButtonHandlerGroup::RegisterToggle(AbstractToggleButtonHandler* handler) {
  // Registering twice has no effect, so a handler keeps its place in the order.
  if (std::find(toggles.begin(), toggles.end(), handler) == toggles.end()) toggles.push_back(handler);
}

void ToggleButtonHandlerGroup::UnregisterToggle(AbstractToggleButtonHandler* handler) { std::erase(toggles, handler); }

void ToggleButtonHandlerGroup::ValidateToggleIsInGroup(AbstractToggleButtonHandler* handler) const {
  if (!handler || std::find(toggles.begin(), toggles.end(), handler) == toggles.end()) {
    throw std::invalid_argument(engine::text::Format("Toggle {0} is not part of ToggleGroup {1}",
                                                     {handler ? handler->ToString() : std::string(), ToString()}));
  }
}

void ToggleButtonHandlerGroup::NotifyToggleOn(AbstractToggleButtonHandler* handler, bool sendCallback) {
  ValidateToggleIsInGroup(handler);
  // By index: a switched-off handler may change the list.
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i] != handler) toggles[i]->Set(false, sendCallback);
  }
}

// With none on and switching off not allowed, the first registered handler goes on. With several
// on, the earliest stays: A off, B on and C on ends with only B on, even if switching off is
// allowed.
void ToggleButtonHandlerGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) {
    AbstractToggleButtonHandler* first = toggles.front();
    first->Set(true, true);
    NotifyToggleOn(first, true);
  }
  // A separate list, so the loop keeps its bounds when a callback changes the registrations.
  auto on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) on[i]->Set(false, true);
}

bool ToggleButtonHandlerGroup::AnyTogglesOn() const {
  return std::any_of(toggles.begin(), toggles.end(), [](auto* t) { return t->isOn; });
}

std::vector<AbstractToggleButtonHandler*> ToggleButtonHandlerGroup::ActiveToggles() const {
  std::vector<AbstractToggleButtonHandler*> out;
  for (auto* t : toggles) {
    if (t->isOn) out.push_back(t);
  }
  return out;
}

AbstractToggleButtonHandler* ToggleButtonHandlerGroup::GetFirstActiveToggle() const {
  // First means earliest registered, not the one switched on first.
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

std::string ToggleButtonHandlerGroup::ToString() const {
  return (gameObject() ? gameObject()->name() : std::string()) + " (Tamsel.Utils.UI.ToggleButtonHandlerGroup)";
}

}  // namespace Tamsel::Utils::UI
