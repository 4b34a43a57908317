#include "game/crashtests/vortelk/V_Obstable.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"

void SetLayerRecursively(engine::GameObject* root, int layer) {
  root->SetLayer(layer);
  for (engine::Transform* child : root->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

void V_Obstable::Awake() {
  if (!isSleeping) return;
  if (auto* body = GetComponentInChildren<engine::Rigidbody>(true)) body->Sleep();
}

void V_Obstable::Start() {
  int layer = engine::LayerMask::NameToLayer("Obstacle");
  if (layer < 0) {
    engine::Debug::LogError(
        "Obstacle Layer selected in Settings doesn't exist on your Tags & Layers. Go to Edit --> Project Settings "
        "--> Tags & Layers, and create a new layer named ''Obstacle''.");
    engine::Debug::LogError(
        "From now on, ''Setting Tags and Layers'' disabled! You can enable this when you created this layer.");
    layer = 0;
  }
  SetLayerRecursively(gameObject(), layer);
}

void V_Obstable::OnCollisionEnter(const engine::Collision& c) {
  // The object of the other body, or of the collider when it has none.
  engine::GameObject* other = c.gameObject;
  if (!other || isCrashed) return;
  if (!other->CompareTag("Player") && !other->CompareTag("AI")) return;
  // Without a ramp jump nobody would get the points: a template car counts them in its own contact step.
  RampJumpGameController* ramp = RampJumpGameController::Instance.get();
  if (!ramp) return;
  isCrashed = true;
  ramp->AddCrashBonus(static_cast<float>(points));
}
