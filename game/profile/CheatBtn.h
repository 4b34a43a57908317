#pragma once
// Debug button: every third tap pays a large amount of shop currency and lifetime kills, in developer
// builds only.
#include "engine/core/Component.h"
#include "game/profile/ArenaLinks.h"

class CheatBtn : public engine::Component {
 public:
  int taps = 0;
  ITotalKills* tkv = nullptr;  // scene data: the lifetime-kills view
  void OnClick();
};
