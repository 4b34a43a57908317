/*
 * Keeps the on/off state of toggles and the rule that at most one toggle of a group is on. State
 * changes go through Toggle::Set, which stores the new value and then has the group switch the
 * others off through their own Set. A toggle joins its group in SetGroup or OnEnable. The group
 * holds Ref entries, and each lookup tests them for null before use.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
  if (group_.get()) group_->UnregisterToggle(this);
  group_ = g;
  // A toggle that is not active yet joins later, in OnEnable.
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    // If A, B and C are enabled in turn, all on by default, only C stays on.
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the group is told, so a toggle being switched off finds this one in AnyTogglesOn
  // and does not restore itself.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_) {
      g->NotifyToggleOn(this, notify);
    } else if (!g->AnyTogglesOn() && !g->allowSwitchOff) {
      isOn_ = true;  // the last one on in a group that needs one stays on
      g->NotifyToggleOn(this, notify);
    }
  }
  if (graphic) graphic->SetEnabled(isOn_);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto& r : toggles_) {
    if (r.get() == t) return;
  }
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r.get() || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
  // Loops over a copy because a value callback may change toggles_.
  for (auto& r : std::vector(toggles_)) {
    Toggle* o = r.get();
    if (o && o != t) o->Set(false, sendCallback);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r.get() && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_) {
    if (r.get() && r->isOn()) out.push_back(r.get());
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto a = ActiveToggles();
  return a.empty() ? nullptr : a.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  // Without this the last Set(false) would put its toggle back on.
  allowSwitchOff = true;
  for (auto& r : std::vector(toggles_)) {
    if (r.get()) r->Set(false, sendCallback);
  }
  allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty() && toggles_.front().get()) {
    toggles_.front()->SetIsOn(true);
    NotifyToggleOn(toggles_.front().get());
  }
  // Of several toggles that are on, the first registered one wins.
  auto on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
