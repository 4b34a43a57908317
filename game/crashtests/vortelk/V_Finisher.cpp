/*
 * Sets the manager's gameCompleted when a collider belonging to a V_CarController, itself or
 * through a parent, enters; FinishGame reads the flag later.
 */
#include "game/crashtests/vortelk/V_Finisher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/crashtests/vortelk/V_CarController.h"
#include "game/crashtests/vortelk/V_GameManager.h"

void V_Finisher::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->GetComponentInParent<V_CarController>()) return;
  if (V_GameManager* game = V_GameManager::Instance()) game->gameCompleted = true;
}
