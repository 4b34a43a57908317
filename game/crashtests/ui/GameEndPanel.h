#pragma once
// The crash tests' end panel: stars, rating word and the result and best lines.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class GameEndPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> StarsResultText;
  engine::Ref<engine::Text> CurrAndBestResultText;
  std::vector<engine::Ref<engine::Image>> StarsImages;
  std::shared_ptr<const engine::Sprite> emptyStar, fullStar;
  static inline engine::Ref<GameEndPanel> Instance;
  // The scene's panel, also while it is still hidden (a panel hidden from the start has not woken).
  static GameEndPanel* Current();

  // Fills the first n stars (never more than there are images) and sets the rating word.
  void SetStars(int starsCount);
  // "result: 150/210km/h\nbest: 187/210km/h"
  void PrintCurrentAndBestResult(int current, int best, int threeStarResult, std::string_view unit);

  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "GameEndPanel"; }
};

namespace crashtests {
struct Rating {
  const char* word;
  float r, g, b, a;
};
// The end panel's words ("not successfull" for 0 stars); none outside 0..3.
const Rating* EndPanelRating(int stars);
}  // namespace crashtests
