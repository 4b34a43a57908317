#pragma once
// Counts down to the next advert break on the level canvas and hides its banner when the time is up.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class AdsBreakTimer : public engine::Component {
 public:
  float time = 0.f;
  float timer = 150.f;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::GameObject> banner;
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "AdsBreakTimer"; }

 private:
  void Hide();
};
