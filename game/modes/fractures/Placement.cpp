/*
 * Copies poses once in Start, so later movement of the source is not followed.
 */
#include "game/modes/fractures/Placement.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fracture/PreFracturedGeometry.h"

void SetFracturesPosition::Start() {
  auto* geometry = GetComponent<engine::PreFracturedGeometry>();
  engine::GameObject* pieces = geometry ? geometry->GeneratedPieces.get() : nullptr;
  if (!pieces) {
    engine::Debug::LogWarning("[SetFracturesPosition] " + gameObject()->name() + " has no fracture pieces");
    return;
  }
  // The copied pose is local, so pieces and object coincide when both have the same parent space.
  pieces->transform()->SetLocalPosition(transform()->localPosition());
  pieces->transform()->SetLocalRotation(transform()->localRotation());
}

void SetParentPosition::Start() {
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  // The parent must take the pose before this object is reset below, or the pose would be lost.
  parent->SetLocalPosition(transform()->localPosition());
  parent->SetLocalRotation(transform()->localRotation());
  transform()->SetLocalPosition(engine::Vector3::zero);
  transform()->SetLocalRotation(engine::Quaternion::identity);
}

void SetBtnBackPosition::Start() {
  if (!uiCam || !target) return;
  // The world point is turned into screen coordinates, which are used directly as this element's
  // position.
  transform()->SetPosition(uiCam->WorldToScreenPoint(target->transform()->position()));
}
