/*
 * Holds the dummy's events as function-local statics, each built at its first use and shared by
 * all callers, and raises landed() from the landing sensor.
 */
#include "game/vehicle/dummy/DummyEvents.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/vehicle/dummy/FallDetection.h"

engine::Event<engine::Transform*>& DummyEvents::thrown() {
  static engine::Event<engine::Transform*> e;
  return e;
}

engine::Event<engine::Transform*>& DummyEvents::thrownOnce() {
  static engine::Event<engine::Transform*> e;
  return e;
}

engine::Event<>& DummyEvents::landed() {
  static engine::Event<> e;
  return e;
}

void FallDetection::OnCollisionEnter(const engine::Collision& c) {
  if (FirstCol || !c.gameObject || !c.gameObject->CompareTag("Plane")) return;
  // Set before the event goes out, so a contact caused by a handler can't raise it again.
  FirstCol = true;
  DummyEvents::landed()();
}
