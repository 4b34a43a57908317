#include "game/crashtests/ui/LevelCanvasController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Screen.h"
#include "engine/media/SoundManager.h"
#include "engine/vehicle/CarCamera.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/AdsBreakTimer.h"
#include "game/crashtests/ui/CanvasSafeArea.h"
#include "game/crashtests/ui/CarContainer.h"
#include "game/crashtests/ui/CountdownLamps.h"
#include "game/crashtests/ui/CountdownTimer.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/GameOverPopup.h"
#include "game/crashtests/ui/Lamp.h"
#include "game/crashtests/ui/LevelTimer.h"
#include "game/crashtests/ui/PauseButton.h"
#include "game/services/AdMobScript.h"
#include "game/crashtests/ui/PopupManager.h"
#include "game/crashtests/ui/ResetCarButton.h"
#include "game/crashtests/ui/RestartButton.h"
#include "game/crashtests/ui/Speedometer.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "game/vehicle/health_damage/CarHealth.h"

using engine::Debug;
using crashtests::SetActive;

namespace crashtests {
bool IsFreeMap(const std::string& scene) { return scene == "FREEMODE" || scene == "city" || scene == "test_angar"; }
}  // namespace crashtests

namespace {
std::string Fixed2(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}
bool OnTestAngar() { return SceneLoader::GetCurrSceneName() == "test_angar"; }
}  // namespace

void LevelCanvasController::Awake() {
  Instance = gameObject();
  UIManager = this;
}

void LevelCanvasController::Start() {
  for (auto* g : {&DashBoard, &ControlButtons, &CarHP, &ResetCarButton, &ChangeCameraButton, &PauseButton, &PausePanel,
                  &LevelTimer, &WrongWaySign}) {
    SetActive(*g, false);
  }
  if (OnTestAngar()) {
    if (auto* buttons = gameObject()->GetComponentInChildren<MobileButtons>(true); buttons && buttons->NOSButton) {
      buttons->NOSButton->gameObject()->SetActive(false);
    }
  }
  if (!crashtests::IsFreeMap(SceneLoader::GetCurrSceneName()) && AdsTimer) {
    engine::Destroy(AdsTimer.get());
    AdsTimer = nullptr;
  }
}

void LevelCanvasController::StartEngineCountdown() {
  SetActive(DashBoard, true);
  SetActive(ControlButtons, true);
  if (!OnTestAngar()) SetActive(CarHP, true);
  StartCoroutine(AfterStart());
}

engine::Routine LevelCanvasController::AfterStart() {
  co_await engine::WaitForSeconds{3.f};
  SetActive(ResetCarButton, true);
  SetActive(ChangeCameraButton, true);
  SetActive(PauseButton, true);
  if (!crashtests::IsFreeMap(SceneLoader::GetCurrSceneName()) && LevelTimer) {
    LevelTimer->SetActive(true);
    if (auto* t = LevelTimer->GetComponent<::LevelTimer>()) t->enableTimer = true;
  }
}

void LevelCanvasController::PlayerEnteredTrigger() {
  if (UIManager) UIManager->DisableUIAfterTriggerEnter();
}

void LevelCanvasController::DisableUIAfterTriggerEnter() {
  for (auto* g : {&DashBoard, &ControlButtons, &CarHP, &ResetCarButton, &ChangeCameraButton, &PauseButton, &LevelTimer,
                  &WrongWaySign}) {
    SetActive(*g, false);
  }
}

void LevelTimer::Start() {
  if (_animator) _animator->SetBool("pulse", false);
  timer = 150.f;
}

void LevelTimer::Update() {
  if (!enableTimer) return;
  time += engine::Time::deltaTime();
  float left = timer - time;
  if (timeText) {
    timeText->SetText(Fixed2(std::max(left, 0.f)));
    timeText->color = left <= 15.f ? engine::Color(1, 0, 0, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
  }
  if (left <= 15.f && _animator) _animator->SetBool("pulse", true);
  if (time >= timer) EndLevel();
}

void LevelTimer::EndLevel() {
  enableTimer = false;
  // Crash-test levels are single player only.
  if (!CarContainer::Instance || !CarContainer::Instance->currCar) return;
  if (auto* health = CarContainer::Instance->currCar->GetComponent<CarHealth>()) health->WreckCar();
}

void CountdownTimer::Start() {
  engine::SoundManager::SetSoundVolume(0.5f);
  if (timerIcon) timerIcon->gameObject()->SetActive(false);
}

void CountdownTimer::StartCountdown() {
  if (timerIcon) timerIcon->gameObject()->SetActive(true);
  StartCoroutine(Count(true));
}

void CountdownTimer::PauseCountdown() {
  if (timerIcon) timerIcon->gameObject()->SetActive(true);
  StartCoroutine(Count(false));
}

engine::Routine CountdownTimer::Count(bool sounds) {
  for (int n = 3; n >= 1; --n) {
    size_t idx = static_cast<size_t>(n - 1);
    if (timerIcon && idx < numerical.size()) timerIcon->sprite = numerical[idx];
    if (sounds) engine::SoundManager::PlaySound("pip");
    co_await engine::WaitForSecondsRealtime{1.f};
  }
  if (engine::CarCamera* cam = crashtests::FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::TPS);
  if (sounds) engine::SoundManager::PlaySound("GO");
  if (timerIcon) timerIcon->gameObject()->SetActive(false);
}

void CountdownLamps::Normalise() {
  for (auto* list : {&green, &yellow, &red}) {
    for (auto& l : *list) {
      if (l) l->range = 0.5f;
    }
  }
}

void CountdownLamps::StartCountdown() { StartCoroutine(Count()); }

engine::Routine CountdownLamps::Count() {
  for (int n = 3; n >= 0; --n) {
    Normalise();
    std::vector<engine::Ref<Lamp>>& lit = n >= 2 ? red : (n == 1 ? yellow : green);
    for (auto& l : lit) {
      if (l) l->range = 7.f;
    }
    Debug::Log("Time: " + std::to_string(n));
    co_await engine::WaitForSeconds{1.f};
  }
}

void PauseButton::Pause() {
  // A pause during the resume's count-down stays paused.
  StopCoroutine(resume_);
  if (AdMobScript::Instance) AdMobScript::Instance->InterstitialWrapper();
  for (auto& g : DriveThings) SetActive(g, false);
  engine::Time::SetTimeScale(0.f);
}

void PauseButton::UnPause() {
  for (auto& g : DriveThings) SetActive(g, true);
  if (OnTestAngar() && LevelCanvasController::UIManager) SetActive(LevelCanvasController::UIManager->CarHP, false);
  if (engine::CarCamera* cam = crashtests::FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::TPS);
  StopCoroutine(resume_);
  resume_ = StartCoroutine(Resume());
}

engine::Routine PauseButton::Resume() {
  for (int i = 0; i < 3; ++i) co_await engine::WaitForSecondsRealtime{1.f};
  engine::Time::SetTimeScale(1.f);
}

void RestartButton::RestartScene() { crashtests::LoadLevel(SceneLoader::GetCurrSceneName()); }

void GameOverPopup::ShowResult(bool success) {
  gameObject()->SetActive(true);
  std::string scene = SceneLoader::GetCurrSceneName();
  if (scene == "FREEMODE" || scene == "city") {
    if (success) return;
    if (auto* ads = engine::FindObjectOfType<AdsBreakTimer>()) engine::Destroy(ads->gameObject());
    SetActive(FreemodeBackground, true);
    SetActive(MainBackground, false);
    return;
  }
  SetActive(FreemodeBackground, false);
  SetActive(MainBackground, true);
  SetActive(SuccessText, success);
  SetActive(FailedText, !success);
}

void GameOverPopup::HideCanvas() {
  engine::Transform* t = transform();
  while (t->parent()) t = t->parent();
  t->gameObject()->SetActive(false);
}

void GameOverPopup::RestartButton() {
  HideCanvas();
  crashtests::LoadLevel(std::nullopt);
}

void GameOverPopup::Back2GarageButton() {
  HideCanvas();
  crashtests::LoadLevel("angar 1");
}

void ResetCarButton::Awake() {
  engine::Ref<ResetCarButton> self(this);
  CarContainer::AddOnSpawnCallback([self] {
    if (self && CarContainer::Instance && CarContainer::Instance->currCar) {
      self->_carController = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>();
    }
  });
}

void ResetCarButton::Update() {
  if (!_carController) return;
  bool cooling = _carController->manualResetOnCooldown;
  if (buttonView) buttonView->color = cooling ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1);
  if (buttonActive) buttonActive->raycastTarget = !cooling;
}

void ResetCarButton::ResetCar() {
  if (_carController) _carController->ManualResetCar();
}

void Speedometer::Awake() {
  engine::Ref<Speedometer> self(this);
  CarContainer::AddOnSpawnCallback([self] {
    if (self && CarContainer::Instance && CarContainer::Instance->currCar) {
      self->_playerCarController = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>();
    }
  });
}

void Speedometer::LateUpdate() {
  if (!speedText) return;
  int v = _playerCarController ? static_cast<int>(std::lround(_playerCarController->speed)) : 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", v);
  speedText->SetText(buf);
}

void CanvasSafeArea::Awake() {
  int h = engine::Screen::height();
  _needUpdateSafeArea = h > 0 && engine::Screen::width() / h > 1;
  if (!_rectTransform) _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void CanvasSafeArea::Update() {
  if (!_needUpdateSafeArea || !_rectTransform) return;
  auto left = [this] {
    _rectTransform->SetOffsetMin({65, 0});
    _rectTransform->SetOffsetMax({0, 0});
  };
  left();
  auto o = engine::Screen::orientation();
  if (o == engine::ScreenOrientation::LandscapeLeft) {
    left();
  } else if (o == engine::ScreenOrientation::LandscapeRight) {
    _rectTransform->SetOffsetMin({0, 0});
    _rectTransform->SetOffsetMax({65, 0});
  }
}

void AdsBreakTimer::Start() {
  timer = 150.f;
  Hide();
}

void AdsBreakTimer::Hide() {
  SetActive(banner, false);
  if (timeText) timeText->SetText("");
}

void AdsBreakTimer::Update() {
  time += engine::Time::unscaledDeltaTime();
  if (timer - time <= 5.f) {
    SetActive(banner, true);
    if (timeText) timeText->SetText(Fixed2(std::max(timer - time, 0.f)));
  }
  if (time >= timer) {
    time = 0.f;
    Hide();
  }
}
