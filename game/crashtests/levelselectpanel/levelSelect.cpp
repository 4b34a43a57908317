/*
 * Holds the table of crash tests and drives the selector that browses, locks and loads them, along
 * with the choice and display of a dummy. The selector's shared state is levelID_: GetCurrLevel
 * takes it from the active scene, the arrows move it, and DisplayLevel, BlockCheck and the loading
 * methods read it. BlockCheck weighs the star total against the test's need and sets the lock's
 * widgets as well. ManekenChoose stores an index that ManekenLoader reads later to switch one
 * dummy on.
 */
#include "game/crashtests/levelselectpanel/levelSelect.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/crashtests/ui/GameEndPanel.h"

using engine::Debug;

namespace crashtests {

namespace {
// A row's position is its test id and also picks the picture in LevelImages, so both lists must
// keep the same order. The last number is the star total that opens the test: RampCrashTest, id 4,
// needs 7, so a total of 6 leaves it locked.
const LevelInfo kLevels[kLevelCount] = {
    {"WallCrashTest", "crash test", "smash the car against the wall", "CrashTestWallMaxSpeed", true, 66, "/200 km/h", 0},
    {"ManyWallsCrashTest", "wall crash", "destroy as many walls as you can", "WallsCrashed", true, 4, "/13 walls", 0},
    {"GlassWallCrashTest", "jump crash", "avoid glasses on your way and jump into the wall", "JumpSpeed", false, 50,
     "/150 km/h", 0},
    {"HeadOnCarCrashTest", "Head On Car Crash", "check the car in the head on crash", "HeadOnCarCrashSpeed", false, 50,
     "/150 km/h", 5},
    {"RampCrashTest", "Ramp Crash", "jump from the insane ramp and get to the finish", "RampImpactSpeed", false, 70,
     "/210 km/h", 7},
    {"SideImpactCrashTest", "Side Impact Test", "check the car in the side impact test", "SideImpactSpeed", false, 70,
     "/210 km/h", 9},
    {"HeadOnCrashTest", "Head On Crash", "check the car in the head on collision with a wall", "HeadOnCrashSpeed",
     false, 70, "/210 km/h", 12},
    {"SideImpact2CarsCrashTest", "side impact 2 cars", "check the car in the side impact with 2 cars",
     "SideImpact2CarsCrashSpeed", false, 70, "/210 km/h", 15},
};

// The row tells whether its best is stored as an int or a float. A float is made whole here, so
// the stars and the progress line work from the same number.
int Best(const LevelInfo& l) {
  return l.intBest ? ReadBestInt(l.bestKey) : Whole(ReadBestFloat(l.bestKey));
}

// Indexed by star count, 0 to 3; DisplayStarsRating checks that range before it reads a row.
const Rating kSelectRatings[4] = {{"not completed", 1, 0, 0, 1},
                                  {"poor", 1, 0, 0, 1},
                                  {"good", 1, 0.92156863f, 0.015686275f, 1},
                                  {"excellent", 0, 1, 0, 1}};
}  // namespace

const LevelInfo* Level(int id) { return id >= 0 && id < kLevelCount ? &kLevels[id] : nullptr; }

int LevelStars(int id) {
  const LevelInfo* l = Level(id);
  return l ? StarsFor(static_cast<float>(Best(*l)), l->starStep) : 0;
}

int LevelIdOfScene(const std::string& scene) {
  for (int i = 0; i < kLevelCount; ++i) {
    if (scene == kLevels[i].scene) return i;
  }
  return -1;
}

}  // namespace crashtests

using namespace crashtests;

void levelSelect::OnEnable() {
  int total = TotalStarsCount();
  if (starsGlobalProgress) starsGlobalProgress->SetText(std::to_string(total) + "/" + std::to_string(N() * 3));
  GetCurrLevel();
  Debug::Log("levelID: " + std::to_string(levelID_));
  if (slider) {
    // With no pictures N() - 1 would be -1, so the upper end is held at 0.
    slider->SetMaxValue(static_cast<float>(std::max(0, N() - 1)));
    slider->SetValue(static_cast<float>(levelID_));
  }
  DisplayLevel();
}

int levelSelect::TotalStarsCount() const {
  int total = 0;
  // The last picture's id is left out: nine pictures sum ids 0 to 7. An id without a table row
  // would add 0.
  for (int i = 0; i <= N() - 2; ++i) {
    int s = LevelStarCount(i);
    Debug::Log("levelID: " + std::to_string(i) + "'starscount: " + std::to_string(s));
    total += s;
  }
  return total;
}

void levelSelect::GetCurrLevel() {
  std::string scene = SceneLoader::GetCurrSceneName();
  Debug::Log("scene name: " + scene);
  // A scene that is not a crash test gives -1, which becomes the first test.
  levelID_ = std::max(0, LevelIdOfScene(scene));
}

void levelSelect::DefaultLevel() {
  for (auto* t : {Name.get(), Description.get(), Progress.get()}) {
    if (t) t->SetText("under construction");
  }
  ResetStars(Stars, emptyStar);
}

void levelSelect::DisplayLevelNumber(int level) {
  if (LevelNumberText) LevelNumberText->SetText(std::to_string(level + 1) + "#");
}

void levelSelect::DisplayStarsRating(int stars) {
  if (stars < 0 || stars > 3 || !starsRating) return;
  const Rating& r = kSelectRatings[stars];
  starsRating->SetText(r.word);
  starsRating->color = engine::Color(r.r, r.g, r.b, r.a);
}

void levelSelect::DisplayLevel() {
  // The placeholders go in first: an id with a picture but no table row returns early below and
  // keeps them.
  DefaultLevel();
  if (next) next->gameObject()->SetActive(levelID_ < N() - 1);
  if (previous) previous->gameObject()->SetActive(levelID_ != 0);
  DisplayLevelNumber(levelID_);
  if (slider) slider->SetValue(static_cast<float>(levelID_));
  if (level_image && levelID_ >= 0 && levelID_ < N()) level_image->sprite = LevelImages[static_cast<size_t>(levelID_)];
  BlockCheck();
  const LevelInfo* l = Level(levelID_);
  if (!l) return;
  if (Name) Name->SetText(l->name);
  if (Description) Description->SetText(l->description);
  if (Progress) Progress->SetText("progress: " + std::to_string(Best(*l)) + l->progressMax);
  // Cut to the number of star images, so the rating word matches the stars drawn.
  int stars = std::min(LevelStarCount(levelID_), static_cast<int>(Stars.size()));
  FillStars(Stars, stars, fullStar);
  DisplayStarsRating(stars);
}

// Asking whether the test is locked also redraws the lock, so this must run after levelID_
// changes. A total equal to the need opens the test: with 12 stars for a need of 12, 12 < 12 is
// false.
bool levelSelect::BlockCheck() {
  const LevelInfo* l = Level(levelID_);
  int needed = l ? l->starsNeeded : 0;
  int total = TotalStarsCount();
  Debug::Log("total stars count: " + std::to_string(total) + "\nrequired stars count: " + std::to_string(needed));
  bool locked = total < needed;
  SetActive(IconblockObj, locked);
  if (locked && starsReqiuredCountText) {
    starsReqiuredCountText->SetText(std::to_string(total) + "/" + std::to_string(needed));
  }
  if (SelectButtonImage) SelectButtonImage->sprite = locked ? _watchAd : _select;
  SetActive(progressThings, !locked);
  SetActive(AdsWarning, locked);
  return locked;
}

// The arrows do no range check of their own. DisplayLevel hides next at the last picture and
// previous at 0, which keeps the id in range; another caller must see to that itself.
void levelSelect::NextLevel() {
  ++levelID_;
  DisplayLevel();
}

void levelSelect::PreviousLevel() {
  --levelID_;
  DisplayLevel();
}

void levelSelect::LoadLevel() {
  if (BlockCheck()) {
    ShowRewardedAd();
    return;
  }
  // The qualified name is needed because the member LoadLevel hides the free function, which takes
  // a scene name.
  if (const LevelInfo* l = Level(levelID_)) crashtests::LoadLevel(std::string(l->scene));
}

void levelSelect::ShowRewardedAd() {
  if (!engine::RemoteSwitches::GetBool("ShowAds", true)) LoadLevelWithAd();
}

void levelSelect::LoadLevelWithAd() {
  // Id 0, and an id without a table row, fall back to the wall test.
  const LevelInfo* l = levelID_ >= 1 ? Level(levelID_) : nullptr;
  crashtests::LoadLevel(std::string(l ? l->scene : "WallCrashTest"));
}

void levelSelect::PlayNext() {
  GetCurrLevel();
  bool locked = BlockCheck();
  ++levelID_;
  // Wraps before the last picture's id: with nine pictures, id 6 goes on to 7, while 7 becomes 8
  // and returns to 0.
  if (levelID_ >= N() - 1) levelID_ = 0;
  if (locked) {
    SetActive(AdBlockPanel, true);
    return;
  }
  LoadLevel();
}

void BlockAdPanel::OpenLvlWithRewardedAd() {
  if (levelSelect::Instance) levelSelect::Instance->ShowRewardedAd();
}

void BlockAdPanel::NoInternet() {
  SetActive(noInternetPanel, true);
  SetActive(blockAdPanelContent, false);
}

void ManekenChoose::Start() { SlideToCurrent(); }

void ManekenChoose::SlideToCurrent() {
  if (!CS || i < 0 || i >= static_cast<int>(Manekens.size())) return;
  CS->StartSlide(Manekens[static_cast<size_t>(i)].get());
}

void ManekenChoose::NextManeken() {
  if (Manekens.empty()) return;
  // Wraps at the end: with three dummies, 2 + 1 = 3 gives 0.
  i = i + 1 >= static_cast<int>(Manekens.size()) ? 0 : i + 1;
  SlideToCurrent();
}

void ManekenChoose::PreviousManeken() {
  // Without this check an empty list would wrap i to 0 - 1 = -1.
  if (Manekens.empty()) return;
  i = i - 1 < 0 ? static_cast<int>(Manekens.size()) - 1 : i - 1;
  SlideToCurrent();
}

void ManekenChoose::ChooseManeken() {
  // ManekenLoader reads this key and uses the value as an index into its own list, so the two
  // lists must share one order.
  engine::PlayerPrefs::SetInt("Maneken", i);
  if (SceneLoader::Instance) SceneLoader::Instance->LoadNextScene();
  SetActive(Canvas, false);
}

void ManekenLoader::Start() {
  // A missing key reads as 1 and so counts as the first launch, which picks SP1.
  engine::Transform* stand = engine::PlayerPrefs::GetInt("FirstLaunch", 1) == 1 ? SP1.get() : SP2.get();
  if (stand) transform()->SetPositionAndRotation(stand->position(), stand->rotation());
  int idx = engine::PlayerPrefs::GetInt("Maneken", 0);
  if (idx < 0 || idx >= static_cast<int>(Manekens.size())) {
    // A stored index from a longer list: show the first dummy rather than none.
    Debug::LogWarning("[ManekenLoader] stored dummy " + std::to_string(idx) + " is not on the list");
    idx = 0;
  }
  // The fallback index 0 is still out of range for an empty list, hence the second check. The
  // other dummies are left as the scene set them.
  if (!Manekens.empty() && Manekens[static_cast<size_t>(idx)]) {
    Manekens[static_cast<size_t>(idx)]->SetActive(true);
    Debug::Log("[ManekenLoader] " + gameObject()->name() + " shows " + Manekens[static_cast<size_t>(idx)]->name());
  }
}
