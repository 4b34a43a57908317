#pragma once
// An on/off control; in a toggle group at most one is on (exactly one unless switch-off is allowed).
#include <vector>

#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  BoundEvent<bool> onValueChanged;
  Graphic* graphic = nullptr;  // the check mark, shown while on (one call's pointer, set by scene code)

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "Toggle"; }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();
  std::string_view TypeName() const override { return "ToggleGroup"; }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
