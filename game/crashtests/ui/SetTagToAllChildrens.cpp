/*
 * Retags only objects that carry a collider; others keep their tag.
 */
#include "game/crashtests/ui/SetTagToAllChildrens.h"

#include "engine/physics/Collider.h"

void SetTagToAllChildrens::Start() {
  for (auto* c : gameObject()->GetComponentsInChildren<engine::Collider>(true)) c->gameObject()->SetTag(TagToSet);
}
