#pragma once
// The crash-test dummies the player chooses from, in browsing order: the dummy-choice scene shows them on
// stands and the player's car seats and throws the chosen one.
#include "engine/core/GameObject.h"
#include "engine/core/math/Math.h"

namespace scenes::crashtests {

struct DummyLook {
  const char* name;
  engine::Color color;
};
inline const DummyLook kDummies[] = {
    {"Classic", {0.95f, 0.8f, 0.2f, 1}}, {"Racer", {0.85f, 0.2f, 0.15f, 1}}, {"Ghost", {0.9f, 0.9f, 0.95f, 1}}};
inline constexpr int kDummyCount = sizeof kDummies / sizeof kDummies[0];

// The body of one dummy under `parent`.
engine::GameObject* DummyBody(engine::GameObject* parent, const DummyLook& look, engine::Vector3 size);
// One body of each dummy under `parent`, all switched off, with a loader that switches the stored choice on
// when `parent` starts.
void ChosenDummy(engine::GameObject* parent, engine::Vector3 size);

}  // namespace scenes::crashtests
