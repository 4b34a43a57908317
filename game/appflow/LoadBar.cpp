/*
 * Runs the placeholder progress as a coroutine on the caller's component; the caller keeps the
 * handle that guards against a second run.
 */
#include "game/appflow/LoadBar.h"

#include "engine/core/Component.h"

namespace {
constexpr float kFakeStep = 0.005f;
constexpr float kFakeInterval = 0.15f;
constexpr float kFakeCeiling = 0.75f;
}  // namespace

engine::Routine LoadBar::FakeProgress(engine::Ref<engine::Image> bar) {
  // Testing bar each round ends the loop if the image goes away during a wait.
  while (bar && bar->fillAmount() <= kFakeCeiling) {
    bar->SetFillAmount(bar->fillAmount() + kFakeStep);
    co_await engine::WaitForSecondsRealtime{kFakeInterval};
  }
}

void LoadBar::Start(engine::Component* owner, engine::Ref<engine::Image> bar, engine::RoutineHandle& handle) {
  if (handle.IsRunning()) return;
  if (bar) bar->SetFillAmount(0.f);
  handle = owner->StartCoroutine(FakeProgress(bar));
}

void LoadBar::Stop(engine::Component* owner, engine::RoutineHandle& handle) {
  owner->StopCoroutine(handle);
  // An empty handle lets the next Start begin again from 0.
  handle = {};
}
