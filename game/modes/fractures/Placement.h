#pragma once
// Placement at the first frame: fracture pieces onto their object's pose, a parent onto its child's
// pose, and a screen element over a world object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Camera.h"

// The pre-fractured pieces of this object take its local pose.
class SetFracturesPosition : public engine::Component {
 public:
  void Start() override;
  std::string_view TypeName() const override { return "SetFracturesPosition"; }
};

// The parent takes this object's local pose, and this object then sits at the parent's origin.
class SetParentPosition : public engine::Component {
 public:
  void Start() override;
  std::string_view TypeName() const override { return "SetParentPosition"; }
};

// This screen element stands where `target` is seen by `uiCam`.
class SetBtnBackPosition : public engine::Component {
 public:
  engine::Ref<engine::GameObject> c;  // the canvas
  engine::Ref<engine::Camera> uiCam;
  engine::Ref<engine::GameObject> target;
  void Start() override;
  std::string_view TypeName() const override { return "SetBtnBackPosition"; }
};
