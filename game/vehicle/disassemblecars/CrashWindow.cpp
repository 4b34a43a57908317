/*
 * Swaps a window between two preloaded materials and runs its glass effect. Awake loads the
 * materials before applying the normal one; a material that failed to load leaves the renderer as
 * it is. The effect is spawned once and afterwards just shown and hidden.
 */
#include "game/vehicle/disassemblecars/CrashWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void CrashWindow::Awake() {
  crashedMaterial = engine::Resources::Load<engine::Material>("Material_Preload/Windows_Dead");
  normalMaterial = engine::Resources::Load<engine::Material>("Material_Preload/Windows_Normal");
  if (!crashedMaterial || !normalMaterial) {
    engine::Debug::LogWarning("[CrashWindow] missing window materials in \"Material_Preload\"");
  }
  _renderer = GetComponent<engine::MeshRenderer>();
  SetNormalMaterial();
}

void CrashWindow::SetNormalMaterial() {
  if (_renderer && normalMaterial) _renderer->SetSharedMaterial(normalMaterial);
  // Brings back child objects that were switched off, so a repaired window is whole again.
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(true);
}

void CrashWindow::SetCrashedMaterial() {
  if (_renderer && crashedMaterial) _renderer->SetSharedMaterial(crashedMaterial);
  if (!ShatteredGlassEffectPrefab) return;
  if (!isSpawned) {
    // Placed by the window's pose, then left in the world; it is kept (hidden) for later hits.
    engine::GameObject* fx = engine::Instantiate(ShatteredGlassEffectPrefab, transform());
    fx->transform()->SetLocalPosition(GlassShatterParticlePosition);
    fx->transform()->SetLocalRotation(GlassShatterParticleRotation);
    fx->transform()->SetParent(nullptr, true);
    effect_ = fx;
    isSpawned = true;
  }
  if (effect_) {
    effect_->SetActive(true);
    // Restarts the countdown: a second hit 2 s after the first keeps the effect visible until 5 s,
    // instead of the first timer hiding it at 3 s.
    StopCoroutine("HideEffectLater");
    StartCoroutine("HideEffectLater", HideEffectLater());
  }
}

engine::Routine CrashWindow::HideEffectLater() {
  co_await engine::WaitForSeconds{3.f};
  if (effect_) effect_->SetActive(false);
}
