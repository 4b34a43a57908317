#pragma once
// The loading overlay of the boot scene: a progress bar that never moves back and a label whose
// trailing dots count up once a second. It shows itself while a load runs over the boot scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIWidget.h"

class LoadingScreen : public engine::Component {
 public:
  static inline engine::Ref<LoadingScreen> Instance;
  // The overlay is up (the advert backend holds its loads back meanwhile).
  static inline bool isShown = false;

  bool dontDestroy = false;
  engine::Ref<engine::GameObject> loadingScreen;  // the visual root
  engine::Ref<engine::UILabel> loadingLabel;
  float labelUpdateTime = 1.f;  // real seconds per dot
  engine::Ref<engine::UISprite> progressBarUI;

  void Show();
  void Hide();
  void UpdateProgress(float value);
  // One pass of the dots; each pass starts the next one on the overlay.
  engine::Routine LabelUpdate();
  // Starts the first pass of the dots on `host` (the loader that began the load).
  void StartLabelUpdate(engine::Component& host);

  float shownProgress() const { return oldValue_; }
  int currentPoints() const { return currentPoints_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "LoadingScreen"; }

 private:
  bool duplicate_ = false;
  int currentPoints_ = 0;
  int maxPoints_ = 3;
  float oldValue_ = 0.f;
  std::string baseText_;
  bool baseKnown_ = false;
  engine::RoutineHandle dots_;
};
