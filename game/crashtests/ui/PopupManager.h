#pragma once
// The level's popups (result, rate us, level select), reached through its instance.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/crashtests/ui/GameOverPopup.h"

class PopupManager : public engine::Component {
 public:
  static inline engine::Ref<PopupManager> Instance;
  engine::Ref<GameOverPopup> gameOverPopup;
  engine::Ref<engine::GameObject> RateUsPopup, LevelSelectPopup;
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "PopupManager"; }
};
