/*
 * Shows and hides the loading overlay by polling the scene manager in Update. Show and Hide keep
 * isShown and its copy in LoadingOverlayState equal. The label's dots run as a chain of routines,
 * each pass waiting, changing the text and starting the next; Hide stops the pass held in dots_
 * and puts the text back.
 */
#include "game/appflow/startup/LoadingScreen.h"

#include "engine/core/Scene.h"
#include "engine/media/Screen.h"
#include "game/services/KeepFirstInstance.h"
#include "game/services/LoadingOverlayState.h"

void LoadingScreen::Awake() {
  // A copy from a reloaded boot scene removes itself: the surviving overlay keeps its bar.
  if (!KeepFirstIfPersistent(this, Instance, dontDestroy)) {
    duplicate_ = true;
    return;
  }
}

void LoadingScreen::Start() { engine::Screen::SetSleepTimeout(-1); }

void LoadingScreen::OnDestroy() {
  if (!duplicate_ && Instance.get() == this) {
    Instance = nullptr;
    isShown = LoadingOverlayState::isShown = false;
  }
}

void LoadingScreen::Show() {
  if (!loadingScreen) return;
  loadingScreen->SetActive(true);
  isShown = LoadingOverlayState::isShown = true;
}

void LoadingScreen::Hide() {
  if (loadingScreen) loadingScreen->SetActive(false);
  isShown = LoadingOverlayState::isShown = false;
  currentPoints_ = 0;
  StopCoroutine(dots_);
  dots_ = {};
  // Until a first pass has read the label, baseText_ is empty and would blank it.
  if (loadingLabel && baseKnown_) loadingLabel->SetText(baseText_);
}

void LoadingScreen::Update() {
  bool loading = engine::SceneManager::isLoadingScene();
  if (loading && !isShown && engine::SceneManager::GetActiveScene().buildIndex() == 0) {
    Show();
  } else if (!loading && isShown) {
    Hide();
  }
}

void LoadingScreen::UpdateProgress(float value) {
  if (value <= oldValue_) return;
  if (progressBarUI) progressBarUI->SetFillAmount(value);
  oldValue_ = value;
}

void LoadingScreen::StartLabelUpdate(engine::Component& host) { host.StartCoroutine(LabelUpdate()); }

engine::Routine LoadingScreen::LabelUpdate() {
  // The first pass runs on the loader's object and may outlive the overlay.
  engine::Ref<LoadingScreen> self = this;
  // Read once, before the first dot is added, or dots would become part of the base text.
  if (loadingLabel && !baseKnown_) {
    baseText_ = loadingLabel->text();
    baseKnown_ = true;
  }
  co_await engine::WaitForSecondsRealtime{labelUpdateTime};
  if (!self) co_return;
  ++currentPoints_;
  // With a limit of 3, passes one to three add a dot each and the fourth restores the plain text.
  if (currentPoints_ > maxPoints_) {
    currentPoints_ = 0;
    if (loadingLabel) loadingLabel->SetText(baseText_);
  } else {
    if (!loadingLabel) co_return;
    loadingLabel->SetText(loadingLabel->text() + ".");
  }
  // Runs on the overlay and keeps the handle, which is what Hide stops.
  dots_ = StartCoroutine(LabelUpdate());
}
