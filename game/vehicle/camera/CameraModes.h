/*
 * Declares the interface the controller drives and the views behind it. The controller sets its
 * pointer and calls Initialize on each mode, passes the car's view config to them, and then sends
 * OnEnter, Reset, Update and OnExit to the active one. The hooks do nothing by default, so a view
 * overrides just what it needs. Two middle classes hold shared work: one for orbiting, one for
 * standing cameras. Every view writes to the same rig, so only one may be updated at a time.
 */
#pragma once
// The six views of the chase camera. Each is a plain object owned by the rig, with its parameters and
// its state; the rig calls the mode it is in.
#include <string>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "game/vehicle/CarPhysicsController.h"

namespace engine {
class PointerEventData;
}
class VehicleCameraController;
class VehicleViewConfig;

class CameraMode {
 public:
  virtual ~CameraMode() = default;
  // None means the view has no key of its own; the controller skips it when polling.
  engine::KeyCode hotKey = engine::KeyCode::None;
  VehicleCameraController* controller = nullptr;  // the owning rig

  virtual void SetViewConfig(const VehicleViewConfig& /*config*/) {}
  virtual void Initialize(engine::Transform* /*rig*/) {}
  virtual void OnEnter(engine::Transform* /*rig*/, engine::Transform* /*target*/, engine::Vector3 /*offset*/) {}
  // Called after OnEnter, and again when the target changes, to drop state that belongs to the old
  // target.
  virtual void Reset(engine::Transform* /*rig*/, engine::Transform* /*target*/, engine::Vector3 /*offset*/) {}
  virtual void Update(engine::Transform* /*rig*/, engine::Transform* /*target*/, engine::Vector3 /*offset*/,
                      float /*dt*/) {}
  // Only the drag view overrides this, so a drag event that arrives in another mode leaves the rig
  // alone.
  virtual void OnDrag(engine::Transform* /*rig*/, engine::Transform* /*target*/, engine::Vector3 /*offset*/,
                      float /*dt*/, const engine::PointerEventData* /*e*/) {}
  virtual void OnExit(engine::Transform* /*rig*/, engine::Transform* /*target*/, engine::Vector3 /*offset*/) {}
  float GetInputForAxis(std::string_view axis) const;

 protected:
  bool Collisions() const;
  int Mask() const;
};

class CameraAttachTo : public CameraMode {
 public:
  // Comes from driverView in the car's config and may be empty, in which case the view falls back
  // to the target.
  engine::Ref<engine::Transform> attachTarget;
  void SetViewConfig(const VehicleViewConfig& config) override;
  void Update(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset, float dt) override;
};

class CameraSmoothFollow : public CameraMode {
 public:
  // Here max_distance is the near end of the range: distance moves between it and 2 units more.
  float distance = 10.f, min_distance = 5.f, max_distance = 10.f, distance_speed = 2.f;
  float height = 5.f, viewHeightRatio = 0.5f;
  // Set by the controller while B is held. It works by reversing the measured velocity, so it has
  // an effect only with followVelocity on.
  bool lookBehind = false;
  float heightDamping = 2.f, rotationDamping = 3.f;
  bool followVelocity = true;
  float velocityDamping = 5.f;

  // Reset fills both from the same car: one is used for collision casts, the other for the boost
  // distance.
  engine::Ref<CarPhysicsController> m_vehicle, _carController;
  engine::Ref<engine::Camera> m_camera;
  engine::Vector3 m_smoothLastPos, m_smoothVelocity;
  // The first angle is the heading wanted, the second the one reached so far; the height is
  // likewise the eased value.
  float m_smoothTargetAngle = 0.f, m_selfRotationAngle = 0.f, m_selfHeight = 0.f;

  void SetViewConfig(const VehicleViewConfig& config) override;
  void Initialize(engine::Transform* rig) override;
  void Reset(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset) override;
  void Update(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset, float dt) override;
};

// Orbit around the target; the drag form is driven by touch drags, the mouse form by input axes.
class CameraOrbitBase : public CameraMode {
 public:
  // Limits are in degrees of pitch. SetViewConfig replaces distance, minDistance and
  // minVerticalAngle with the car's values.
  float distance = 10.f, minVerticalAngle = 5.f, maxVerticalAngle = 60.f;
  float horizontalSpeed = 0.5f, verticalSpeed = 0.25f, orbitDamping = 4.f;
  float minDistance = 5.f, maxDistance = 50.f, distanceSpeed = 10.f, distanceDamping = 4.f;
  std::string distanceAxis = "Mouse ScrollWheel";

  engine::Ref<CarPhysicsController> m_vehicle;
  engine::Ref<engine::Camera> m_camera;
  // X is yaw and Y is pitch, both as wanted angles. m_orbitDistance is the eased distance and
  // trails the wanted one in distance.
  float m_orbitX = 0.f, m_orbitY = 0.f, m_orbitDistance = 0.f;

  void SetViewConfig(const VehicleViewConfig& config) override;
  void Initialize(engine::Transform* rig) override;
  void Reset(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset) override;
  void Update(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset, float dt) override;

 protected:
  void Place(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset);
  // Called at the start of Update, before the limits are applied, so an override may overshoot
  // them.
  virtual void ReadAxes() {}
};

// Leaves ReadAxes empty: between drag events Update only finishes the easing towards the last
// angles.
class CameraDrag : public CameraOrbitBase {
 public:
  void OnDrag(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset, float dt,
              const engine::PointerEventData* e) override;
};

class CameraMouseOrbit : public CameraOrbitBase {
 public:
  std::string horizontalAxis = "Mouse X", verticalAxis = "Mouse Y";
  CameraMouseOrbit();

 protected:
  void ReadAxes() override;
};

// Shared by the look-at and free views: movement by axes and the field-of-view easing.
class CameraStandBase : public CameraMode {
 public:
  float minFov = 10.f, maxFov = 60.f, fovSpeed = 20.f, fovDamping = 4.f;
  std::string fovAxis = "Mouse ScrollWheel";
  bool adjustNearPlane = false;
  // Reached only when the field of view has closed to minFov; at maxFov the near plane is the one
  // saved on entry.
  float nearPlaneAtMinFov = 1.5f;
  bool enableMovement = false;
  float movementSpeed = 2.f, movementDamping = 5.f;
  std::string forwardAxis, sidewaysAxis;

  engine::Ref<engine::Camera> m_camera;
  // The place the camera is heading for, which the rig follows with a lag set by movementDamping.
  engine::Vector3 m_position;
  // m_fov is the wanted value; the saved pair is what OnExit restores.
  float m_fov = 0.f, m_savedFov = 0.f, m_savedNearPlane = 0.f;

  void OnEnter(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset) override;
  void OnExit(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset) override;

 protected:
  void Move(engine::Transform* rig, const std::string& upAxis, float dt);
  void EaseFov(float dt);
};

class CameraLookAt : public CameraStandBase {
 public:
  float damping = 6.f;
  // When on, the field of view follows the distance to the target, and the zoom axis changes
  // targetRadius instead of the angle.
  bool autoFov = false;
  float targetRadius = 5.f, targetRadiusSpeed = 5.f;
  std::string verticalAxis;

  void SetViewConfig(const VehicleViewConfig& config) override;
  void Initialize(engine::Transform* rig) override;
  void Update(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset, float dt) override;
};

class CameraFree : public CameraStandBase {
 public:
  float minVerticalAngle = -60.f, maxVerticalAngle = 60.f;
  float horizontalSpeed = 4.f, verticalSpeed = 2.f, damping = 4.f;
  bool adjustFov = true;
  std::string horizontalAxis = "Mouse X", verticalAxis = "Mouse Y", upwardsAxis;
  // Wanted yaw and pitch in degrees. Only the pitch is limited, so the view can turn round freely.
  float m_horizontal = 0.f, m_vertical = 0.f;

  void Initialize(engine::Transform* rig) override;
  void OnEnter(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset) override;
  void Update(engine::Transform* rig, engine::Transform* target, engine::Vector3 offset, float dt) override;
};
