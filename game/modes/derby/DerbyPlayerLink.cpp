/*
 * Hands the player's body to the DerbyManager on the same object; a repeated call adds no second
 * PlayerScript.
 */
#include "game/modes/derby/DerbyPlayerLink.h"

#include "engine/core/GameObject.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/PlayerScript.h"

void DerbyPlayerLink::SetPlayerCar(engine::Rigidbody* body) {
  DerbyManager* derby = GetComponent<DerbyManager>();
  if (!derby || !body) return;
  derby->player = body;
  if (!body->GetComponent<PlayerScript>()) body->gameObject()->AddComponent<PlayerScript>();
}
