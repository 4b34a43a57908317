#pragma once
// The result panel of a finished mission: time, stored stars and the paid reward; a rewarded video
// pays that reward once more. It stops time one real second after it opens and offers the video from
// the second on; its buttons leave for the garage, restart the mission or go on to the next one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class MissionController;

class FinishMissionPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> Title, PlayerTimeText, PlayerRewardText;
  std::shared_ptr<const engine::Sprite> StarOn, StarOff;
  engine::Ref<engine::Image> Star1, Star2, Star3;
  engine::Ref<engine::GameObject> DoubleRewardButton, DoubledRewardText;
  engine::Ref<MissionController> _controller;
  float timer = 0.f;
  bool startTimer = false;
  bool RewardDoubled = false;

  void ShowFinishMissionPanel(MissionController* controller);
  void HideFinishMissionPanel();
  void MenuButton();
  void RestartButton();
  void ContinueButton();
  void DoubleReward();

  void Update() override;
  std::string_view TypeName() const override { return "FinishMissionPanel"; }

 private:
  void CompleteMethod();
  void GateUnlessDoubled() const;
};
