#pragma once
// The career's trial buttons and the two pages that make them: 15 derby trials and 51 crash-arena
// trials (checkpoint missions on "NEWFREEMODE"). A button shows its number and up to three earned stars
// and stays locked until the player has earned enough stars in the same series; an open one writes its
// trial into the session, switches to game music and loads the trial's scene through the crash-test
// loader. The stars themselves are written by the trials' result panels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class AbstractTrialItem : public engine::Component {
 public:
  int TrialId = 0;
  std::shared_ptr<const engine::Sprite> StarOn, StarOff;
  engine::Ref<engine::Image> Star1, Star2, Star3;
  engine::Ref<engine::Text> TrialIdText;
  engine::Ref<engine::GameObject> LockItem;
  engine::Ref<engine::Text> LockStarsValue;

  virtual int GetCurrentStars() const = 0;   // for the star display
  virtual int GetStarsCount() const = 0;     // for the lock test
  virtual int GetStarsRequired() const = 0;  // stars of the series that open this trial
  virtual std::string GetNextSceneId() const = 0;
  virtual void SetId();
  virtual void ChangeMode() = 0;

  void SetTrialId(int id) { TrialId = id; }
  void SetTrialAvailability(int overallStarsCount);
  void ResetStars();
  // Bound to the button's click.
  void StartMission();

  void Start() override;
};

class DerbyTrialItem : public AbstractTrialItem {
 public:
  int GetCurrentStars() const override;
  int GetStarsCount() const override { return GetCurrentStars(); }
  int GetStarsRequired() const override { return TrialId * 3; }
  std::string GetNextSceneId() const override;
  void SetId() override;
  void ChangeMode() override;
  std::string_view TypeName() const override { return "DerbyTrialItem"; }
};

class NEWFREEMODETrialItem : public AbstractTrialItem {
 public:
  int GetCurrentStars() const override;
  int GetStarsCount() const override { return GetCurrentStars(); }
  int GetStarsRequired() const override { return TrialId * 2 - 2; }
  std::string GetNextSceneId() const override { return "NEWFREEMODE"; }
  void ChangeMode() override;
  std::string_view TypeName() const override { return "NEWFREEMODETrialItem"; }
};

// A series page: builds its buttons once when created, and each time it is switched on slides the
// series' preview in and lets the buttons appear one by one (real time, so slow motion does not slow it).
class SerieTrialsPage : public engine::Component {
 public:
  std::shared_ptr<const engine::Prefab> TrialsPrefab;  // one trial button of the page's kind
  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::RectTransform> SeriePreview;
  engine::Vector2 seriesStartPosition{-350.f, 25.78f};
  engine::Vector2 seriesEndPosition{0.f, 25.78f};
  std::vector<engine::Ref<engine::GameObject>> TrialsItems;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual int FirstTrialId() const = 0;
  virtual int LastTrialId() const = 0;
  virtual int StoredStars(int id) const = 0;
  // The page's own kind of button on a new copy, or none.
  virtual AbstractTrialItem* ItemOf(engine::GameObject& copy) const = 0;

 private:
  engine::Routine ShowItems();
};

class DerbySerieTrialsPage : public SerieTrialsPage {
 public:
  std::string_view TypeName() const override { return "DerbySerieTrialsPage"; }

 protected:
  int FirstTrialId() const override;
  int LastTrialId() const override;
  int StoredStars(int id) const override;
  AbstractTrialItem* ItemOf(engine::GameObject& copy) const override;
};

class CrashArenaSerieTrialsPage : public SerieTrialsPage {
 public:
  std::string_view TypeName() const override { return "CrashArenaSerieTrialsPage"; }

 protected:
  int FirstTrialId() const override;
  int LastTrialId() const override;
  int StoredStars(int id) const override;
  AbstractTrialItem* ItemOf(engine::GameObject& copy) const override;
};
