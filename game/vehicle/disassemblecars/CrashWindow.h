/*
 * Declares a window that its owner shatters, restores or hides as a whole. Material and visibility
 * are separate: switching the object off and on does not mend the glass.
 */
#pragma once
// A car window: normal or shattered material, a glass effect the first time it shatters, shown
// again on later hits.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Math.h"
#include "engine/media/MeshRenderer.h"
#include "engine/core/Resources.h"

class CrashWindow : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> _renderer;
  std::shared_ptr<engine::Material> crashedMaterial;
  std::shared_ptr<engine::Material> normalMaterial;
  std::shared_ptr<const engine::Prefab> ShatteredGlassEffectPrefab;
  // Set together with effect_, so later hits reuse that object instead of spawning another.
  bool isSpawned = false;
  // Offset and rotation relative to the window, applied before the effect is detached from it.
  engine::Vector3 GlassShatterParticlePosition;
  engine::Quaternion GlassShatterParticleRotation = engine::Quaternion::identity;

  void SetCrashedMaterial();
  void SetNormalMaterial();
  void TurnOff() { gameObject()->SetActive(false); }
  void TurnOn() { gameObject()->SetActive(true); }

  engine::GameObject* effect() const { return effect_.get(); }

  void Awake() override;
  std::string_view TypeName() const override { return "CrashWindow"; }

 private:
  engine::Routine HideEffectLater();
  engine::Ref<engine::GameObject> effect_;
};
