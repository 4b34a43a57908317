/*
 * Fills in the end panel: star images, a coloured rating word, and the current and best results
 * against the three-star mark. Text labels that are not set are skipped.
 */
#include "game/crashtests/ui/GameEndPanel.h"

#include "engine/core/GameObject.h"

namespace crashtests {
const Rating* EndPanelRating(int stars) {
  // Static, so the returned pointer stays valid after the call. The index is the star count.
  static const Rating kRatings[4] = {{"not successfull", 1, 0, 0, 1},
                                     {"poor", 1, 0, 0, 1},
                                     {"good", 1, 0.92156863f, 0.015686275f, 1},
                                     {"excellent", 0, 1, 0, 1}};
  if (stars < 0 || stars > 3) return nullptr;
  return &kRatings[stars];
}
}  // namespace crashtests

// Only fills stars and never empties them. A count outside 0..3 leaves the word and colour as they
// were.
void GameEndPanel::SetStars(int starsCount) {
  for (int i = 0; i < starsCount && i < static_cast<int>(StarsImages.size()); ++i) {
    if (StarsImages[static_cast<size_t>(i)]) StarsImages[static_cast<size_t>(i)]->sprite = fullStar;
  }
  const crashtests::Rating* r = crashtests::EndPanelRating(starsCount);
  if (!r || !StarsResultText) return;
  StarsResultText->SetText(r->word);
  StarsResultText->color = engine::Color(r->r, r->g, r->b, r->a);
}

void GameEndPanel::PrintCurrentAndBestResult(int current, int best, int threeStarResult, std::string_view unit) {
  if (!CurrAndBestResultText) return;
  std::string max = std::to_string(threeStarResult) + std::string(unit);
  CurrAndBestResultText->SetText("result: " + std::to_string(current) + "/" + max + "\nbest: " + std::to_string(best) +
                                 "/" + max);
}

GameEndPanel* GameEndPanel::Current() {
  // Instance is set in Awake(), so a panel that has not woken has to be searched for.
  if (Instance) return Instance.get();
  return engine::FindObjectOfType<GameEndPanel>(true);
}
