#pragma once
// The crash tests' level selector: one test at a time with its picture, texts, best and stars; the
// star total over the tests opens the later ones.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/crashtests/ui/CameraSlides.h"

namespace crashtests {
struct LevelInfo {
  const char* scene;
  const char* name;
  const char* description;
  const char* bestKey;
  bool intBest;
  int starStep;
  const char* progressMax;  // what follows the best in the progress line
  int starsNeeded;
};
constexpr int kLevelCount = 8;
// The tests in selector order; none outside 0..7.
const LevelInfo* Level(int id);
// Stars of test `id` from its stored best (0 outside 0..7).
int LevelStars(int id);
// Id of a test by its scene name, -1 when none.
int LevelIdOfScene(const std::string& scene);
}  // namespace crashtests

class levelSelect : public engine::Component {
 public:
  static inline engine::Ref<levelSelect> Instance;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> Name, Description, Progress, LevelNumberText, starsRating;
  engine::Ref<engine::Image> level_image, SelectButtonImage;
  engine::Ref<engine::Button> previous, next;
  std::shared_ptr<const engine::Sprite> fullStar, emptyStar, _select, _watchAd;
  std::vector<std::shared_ptr<const engine::Sprite>> LevelImages;
  std::vector<engine::Ref<engine::Image>> Stars;
  engine::Ref<engine::GameObject> IconblockObj, AdBlockPanel, progressThings, AdsWarning;
  engine::Ref<engine::Text> starsReqiuredCountText, starsGlobalProgress;

  int levelID() const { return levelID_; }

  void NextLevel();
  void PreviousLevel();
  void LoadLevel();
  void ShowRewardedAd();
  void PlayNext();

  bool BlockCheck();
  int TotalStarsCount() const;
  int LevelStarCount(int level) const { return crashtests::LevelStars(level); }
  void GetCurrLevel();
  void DisplayLevel();

  void Awake() override { Instance = this; }
  void OnEnable() override;
  std::string_view TypeName() const override { return "levelSelect"; }

 private:
  int N() const { return static_cast<int>(LevelImages.size()); }
  void DefaultLevel();
  void DisplayLevelNumber(int level);
  void DisplayStarsRating(int stars);
  void LoadLevelWithAd();
  int levelID_ = 0;
};

class BlockAdPanel : public engine::Component {
 public:
  static inline engine::Ref<BlockAdPanel> Instance;
  engine::Ref<engine::GameObject> noInternetPanel, blockAdPanelContent;
  void OpenLvlWithRewardedAd();
  void NoInternet();
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "BlockAdPanel"; }
};

// The dummy choice: browse the dummies with a sliding camera and pick one.
class ManekenChoose : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> Manekens;
  int i = 0;
  engine::Ref<CameraSlide> CS;
  engine::Ref<engine::GameObject> Canvas;
  void NextManeken();
  void PreviousManeken();
  void ChooseManeken();
  void Start() override;
  std::string_view TypeName() const override { return "ManekenChoose"; }

 private:
  void SlideToCurrent();
};

// Shows the chosen dummy at the first-launch stand or the usual one.
class ManekenLoader : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Manekens;
  engine::Ref<engine::Transform> SP1, SP2;
  void Start() override;
  std::string_view TypeName() const override { return "ManekenLoader"; }
};
