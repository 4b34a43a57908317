/*
 * Declares the two sides of a radio group. A handler flips its value on a click and refers to its
 * group, while the group keeps plain pointers to its handlers in order of registration and does
 * not own them. A handler therefore joins through Initialize or SetToggleGroup and has to be
 * disposed before it is destroyed.
 */
#pragma once
// Toggle handlers on buttons and the radio group that keeps at most one of them on.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/tamselutils/ui/AbstractButtonHandler.h"

namespace Tamsel::Utils::UI {

class ToggleButtonHandlerGroup;

class AbstractToggleButtonHandler : public AbstractButtonHandler,
                                    public Common::IDisposable,
                                    public Common::IInitable {
 public:
  // Assigning this field does not register the handler; Initialize does that with the group found
  // here.
  engine::Ref<ToggleButtonHandlerGroup> toggleButtonHandlerGroup;
  bool isOn = false;

  void OnButtonClickedHandler() override { InternalToggle(); }
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  // Also silences the handlers that the group switches off because of this change.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  void Initialize() override;
  void Dispose() override;

  void Set(bool value, bool sendCallback);
  void SetToggleGroup(ToggleButtonHandlerGroup* newGroup, bool setMemberValue);
  void InternalToggle() { Set(!isOn, true); }
  virtual std::string ToString() const;

 protected:
  // Receives the value left after the group's rule, which may differ from the one requested.
  virtual void OnValueChanged(bool status) = 0;
};

class ToggleButtonHandlerGroup : public engine::Component {
 public:
  // While false, an enabled group with handlers keeps one of them on.
  bool allowSwitchOff = false;
  std::vector<AbstractToggleButtonHandler*> toggles;  // handlers unregister themselves when disposed

  bool AllowSwitchOff() const { return allowSwitchOff; }
  // Does not correct the present state; the next Set or EnsureValidState applies the new rule.
  void SetAllowSwitchOff(bool allow) { allowSwitchOff = allow; }

  void RegisterToggle(AbstractToggleButtonHandler* handler);
  void UnregisterToggle(AbstractToggleButtonHandler* handler);
  // Throws std::invalid_argument when the handler is not registered here.
  void NotifyToggleOn(AbstractToggleButtonHandler* handler, bool sendCallback);
  void EnsureValidState();
  bool AnyTogglesOn() const;
  std::vector<AbstractToggleButtonHandler*> ActiveToggles() const;
  AbstractToggleButtonHandler* GetFirstActiveToggle() const;
  void ValidateToggleIsInGroup(AbstractToggleButtonHandler* handler) const;
  std::string ToString() const;

  void Awake() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }
};

}  // namespace Tamsel::Utils::UI
