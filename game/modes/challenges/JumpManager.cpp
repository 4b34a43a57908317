/*
 * Throws a body once when its trigger is hit; isJumping turns later hits away.
 */
#include "game/modes/challenges/JumpManager.h"

#include "engine/core/Log.h"

using namespace engine;

void JumpManager::StartJump() {
  if (isJumping) return;
  isJumping = true;
  Debug::Log("JumpStart");
  if (!body) {
    Debug::LogError("[JumpManager] no body to throw");
    return;
  }
  // A kinematic body ignores forces, so it must be released before the push.
  body->SetIsKinematic(false);
  body->AddForce({0.f, 1000.f, 1000.f});
}

void JumpTrigger::OnCollisionEnter(const Collision&) {
  Debug::Log("JumpCollision!");
  if (manager) manager->StartJump();
}
