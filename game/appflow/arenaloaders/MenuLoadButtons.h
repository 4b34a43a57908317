#pragma once
// The small menu components around the arena loaders: a location tile, a back-to-menu button and the
// loading view's player row.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// A map tile of the menu: loads its location.
class ModeMap : public engine::Component {
 public:
  int index = 0;
  void ClickMe();
  std::string_view TypeName() const override { return "ModeMap"; }
};

// Leaves a level for the menu through the loading scene (and leaves an online match).
class LoadLevelOnClick : public engine::Component {
 public:
  std::string levelName;
  void OnClick();
  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "LoadLevelOnClick"; }

 private:
  engine::Ref<engine::Button> button_;
  int listener_ = 0;
};

// One player's row on a loading view; nothing drives it.
class PlayerLoading : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bgOff, bgOn, carIcon, carName, fill;
  std::string_view TypeName() const override { return "PlayerLoading"; }
};
