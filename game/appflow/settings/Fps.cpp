#include "game/appflow/settings/Fps.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Screen.h"

namespace {
// The label's screen rectangle, measured from the top left, and its look.
constexpr float kX = 5, kY = 40, kWidth = 100, kHeight = 25;
constexpr int kFontSize = 30, kDepth = 2;
constexpr float kPauseWait = 0.25f, kSettle = 0.05f, kAfterMeasure = 0.25f;
}  // namespace

void Fps::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  engine::GameObject* g = engine::GameObject::Create("FpsLabel", transform());
  drawn_ = g->AddComponent<engine::UILabel>();
  drawn_->color = {1.f, 0.f, 0.f, 1.f};
  drawn_->fontSize = kFontSize;
  drawn_->depth = kDepth;
  drawn_->width = static_cast<int>(kWidth);
  drawn_->height = static_cast<int>(kHeight);
}

void Fps::OnEnable() { StartCoroutine(Measure()); }

void Fps::Update() {
  if (!drawn_) return;
  // Redrawn every frame, as an immediate-mode label is, so a resized screen keeps it in its corner.
  drawn_->transform()->SetPosition(
      {kX + kWidth / 2, static_cast<float>(engine::Screen::height()) - kY - kHeight / 2, 0.f});
  drawn_->SetText(label_);
}

engine::Routine Fps::Measure() {
  for (;;) {
    if (engine::Time::timeScale() != 1.f) {
      label_ = "Pause";
      co_await engine::WaitForSeconds{kPauseWait};
      continue;
    }
    co_await engine::WaitForSeconds{kSettle};
    float dt = engine::Time::unscaledDeltaTime();
    count_ = dt > 0.f ? 1.f / dt : 0.f;
    label_ = "FPS :" + std::to_string(static_cast<long>(std::nearbyint(count_)));
    co_await engine::WaitForSeconds{kAfterMeasure};
  }
}
