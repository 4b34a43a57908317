#pragma once
// The start screen's best and the end panel of a crash test: the parts a controller fills, and the
// shared steps of showing them (best stars, the figures tail, the rate-us panel a second later).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

struct LevelEndScreens {
  engine::Ref<engine::GameObject> roundEndPanel, rateUsPanel;
  engine::Ref<engine::Text> startRecord;
  engine::Ref<engine::Text> CrashSpeedString, CarDeformString, ChanceToSurviveString;
  std::shared_ptr<const engine::Sprite> emptyStar, fullStar;
  std::vector<engine::Ref<engine::Image>> Stars, EndStars;

  // Empties both star rows, fills `stars` of the start screen's and writes the best as "best/max unit".
  void ShowBest(int stars, const std::string& record);

  struct Figures {
    std::string speed, deformation, survival;  // as shown, without their units
  };
  // The end panel's tail: the figures appended to their labels (speed in km/h, the others in percent),
  // the panel shown and the finished level counted.
  void ShowFigures(const Figures& f);
  // Speed cut toward zero and the rough deformation and survival drawn from it (a draw of two numbers).
  static Figures RoughFigures(float speed);

  // The rate-us panel a second after the end panel, in game time or in real time.
  void ShowRateUsLater(engine::Component& owner, bool realTime = false);
};
