/*
 * Turns the target's pose, input axes and drag events into a pose for the camera rig. The attached
 * view copies a transform outright; the others hold wanted values and ease towards them, as a rule
 * by a share of damping times dt. The follow and orbit views then cast from the target towards the
 * wanted spot, so that scenery in between pulls the camera in. Their state has to be seeded by
 * Initialize, OnEnter or Reset before Update runs, or the easing starts from zeros.
 */
#include "game/vehicle/camera/CameraModes.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/PointerEvents.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/camera/VehicleViewConfig.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// With selfFirst set, a camera on the rig's own object wins over the wider child search; the free
// view asks for this. The result can be null, so the views test their stored camera before using
// it.
engine::Camera* CameraOf(Transform* rig, bool selfFirst) {
  if (!rig) return nullptr;
  if (selfFirst) {
    if (auto* c = rig->gameObject()->GetComponent<engine::Camera>()) return c;
  }
  return rig->gameObject()->GetComponentInChildren<engine::Camera>(true);
}

// The search goes upwards because the target may be a look-at point somewhere below the car, which
// AdquireTarget puts in place of the car's own transform.
CarPhysicsController* CarOf(Transform* target) {
  return target ? target->gameObject()->GetComponentInParent<CarPhysicsController>(true) : nullptr;
}

// Half the near plane's height plus a margin: how far a camera must stay from what it would clip.
float NearRadius(const engine::Camera* cam, float margin) {
  return cam->nearClipPlane * Mathf::Tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad) + margin;
}

}  // namespace

// An empty name stands for an unbound axis and reads as 0, so it never reaches the input system.
float CameraMode::GetInputForAxis(std::string_view axis) const {
  return axis.empty() ? 0.f : engine::Input::GetAxis(axis);
}

bool CameraMode::Collisions() const { return controller && controller->cameraCollisions; }
// Without a controller the mask has every bit set except bit 2, the same value the controller
// starts with.
int CameraMode::Mask() const { return controller ? controller->collisionMask : ~(1 << 2); }

// --- Attached to the driver's point ------------------------------------------------------------

void CameraAttachTo::SetViewConfig(const VehicleViewConfig& config) { attachTarget = config.driverView; }

void CameraAttachTo::Update(Transform* rig, Transform* target, Vector3, float) {
  // The driver's point wins when the config supplied one; otherwise the rig sits on the target
  // itself. Offset and dt are ignored because this view has no easing.
  Transform* t = attachTarget ? attachTarget.get() : target;
  if (!t) return;
  rig->SetPositionAndRotation(t->position(), t->rotation());
}

// --- Smooth follow ------------------------------------------------------------------------------

void CameraSmoothFollow::SetViewConfig(const VehicleViewConfig& config) {
  // Both distances are set together, since max_distance is the resting distance that Update clamps
  // against. The view height works out at 1.64 * 0.22, so the camera looks at a point about 0.36
  // above the target. Only the damping differs from car to car.
  distance = max_distance = 5.37f;
  height = 1.64f;
  viewHeightRatio = 0.22f;
  rotationDamping = config.viewDamping;
}

void CameraSmoothFollow::Initialize(Transform* rig) { m_camera = CameraOf(rig, false); }

// Seeds the easing for a new target. The last position is set to the current one so that the first
// Update does not read a jump as speed: 100 units in a 0.02 s frame would count as 5000 units per
// second. Angle and height come from the rig, so the camera glides over from where it is.
void CameraSmoothFollow::Reset(Transform* rig, Transform* target, Vector3 offset) {
  if (!target) return;
  m_vehicle = _carController = CarOf(target);
  m_smoothLastPos = target->position() + offset;
  m_smoothVelocity = target->forward() * 2.f;
  m_smoothTargetAngle = target->eulerAngles().y;
  m_selfRotationAngle = rig->eulerAngles().y;
  m_selfHeight = rig->position().y;
}

void CameraSmoothFollow::Update(Transform* rig, Transform* target, Vector3 offset, float dt) {
  if (!target) return;
  const Vector3 p = target->position() + offset;
  // A frame with no elapsed time, such as a paused one, would divide by zero here; the last
  // heading is kept instead.
  if (dt > 0.f) {
    Vector3 v{(p.x - m_smoothLastPos.x) / dt, 0.f, (p.z - m_smoothLastPos.z) / dt};
    if (lookBehind) v = v * -1.f;
    // Below 1 unit per second the direction of travel is mostly noise, so the heading stays as it
    // was and the camera does not swing round a standing car.
    if (v.magnitude() > 1.f) {
      m_smoothVelocity = Vector3::Lerp(m_smoothVelocity, v, Mathf::Clamp01(velocityDamping * dt));
      // Yaw is measured from +Z, hence x before z: a velocity of (1, 0, 0) gives 90 degrees.
      m_smoothTargetAngle = Mathf::Atan2(m_smoothVelocity.x, m_smoothVelocity.z) * Mathf::Rad2Deg;
    }
  }
  m_smoothLastPos = p;
  // The velocity above is smoothed even when it is not used, so it is up to date once
  // followVelocity is switched on. This line also overrides the reversed heading of lookBehind.
  if (!followVelocity) m_smoothTargetAngle = target->eulerAngles().y;

  // DeltaAngle takes the short way round: from 350 to 10 degrees is +20, not -340. With damping 3
  // and dt 0.02 the step is 20 * 0.06 = 1.2 degrees. Clamp01 keeps a long frame from overshooting.
  m_selfRotationAngle += Mathf::DeltaAngle(m_selfRotationAngle, m_smoothTargetAngle) *
                         Mathf::Clamp01(rotationDamping * dt);
  m_selfHeight += (p.y + height - m_selfHeight) * Mathf::Clamp01(heightDamping * dt);

  if (CarPhysicsController* car = _carController.get()) {
    // The camera drops back while NOS_NOW is set and closes up again afterwards. With max_distance
    // 5.37 the range is 5.37 to 7.37, which takes one second to cross at speed 2.
    distance += (car->NOS_NOW ? distance_speed : -distance_speed) * dt;
    distance = Mathf::Clamp(distance, max_distance, max_distance + 2.f);
  }

  const Vector3 f = Quaternion::Euler(0.f, m_selfRotationAngle, 0.f) * Vector3::forward;
  Vector3 c{p.x - f.x * distance, m_selfHeight, p.z - f.z * distance};
  const Vector3 l = p + Vector3::up * (height * viewHeightRatio);

  // The cast starts at the look point and runs outwards, so the camera ends up on the car's side
  // of an obstacle. The zero direction guards the division when both points coincide.
  if (CarPhysicsController* car = m_vehicle.get(); car && Collisions()) {
    if (engine::Camera* cam = m_camera.get()) {
      Vector3 d = c - l;
      const float len = d.magnitude();
      const Vector3 u = len < 0.00001f ? Vector3::zero : d / len;
      c = l + u * car->SphereRaycastOthers(l, u, NearRadius(cam, 0.1f), len - cam->nearClipPlane, Mask());
    } else {
      // With no camera there is no near plane to size a sphere by, so a plain ray supplies the end
      // point directly.
      c = car->RaycastOthers(l, c, Mask());
    }
  }
  rig->SetPosition(c);
  // Aiming comes last because the direction depends on the position the cast allowed.
  rig->LookAt(l);
}

// --- Orbit (drag and mouse) ---------------------------------------------------------------------

void CameraOrbitBase::SetViewConfig(const VehicleViewConfig& config) {
  // This applies to the drag and the mouse orbit alike. Despite its name, viewMinHeight serves as
  // the lowest pitch angle, and it replaces the limit a constructor may have set.
  distance = config.viewDistance;
  minDistance = config.viewMinDistance;
  minVerticalAngle = config.viewMinHeight;
}

// Starting from the rig's own angles avoids a swing on the first update. Yaw is the Euler y and
// pitch the Euler x.
void CameraOrbitBase::Initialize(Transform* rig) {
  m_camera = CameraOf(rig, false);
  m_orbitDistance = distance;
  const Vector3 e = rig->eulerAngles();
  m_orbitX = e.y;
  m_orbitY = e.x;
}

void CameraOrbitBase::Reset(Transform*, Transform* target, Vector3) {
  if (target) m_vehicle = CarOf(target);
}

// Input is read first and clamped next, so the stored values never run past the limits. Rotation
// is eased before Place, which positions the rig from the rotation reached so far, keeping the
// target centred during the turn. With a gap of 5, damping 4 and dt 0.025, the distance closes by
// 0.5.
void CameraOrbitBase::Update(Transform* rig, Transform* target, Vector3 offset, float dt) {
  if (!target) return;
  ReadAxes();
  m_orbitY = Mathf::Clamp(m_orbitY, minVerticalAngle, maxVerticalAngle);
  distance = Mathf::Clamp(distance, minDistance, maxDistance);
  m_orbitDistance += (distance - m_orbitDistance) * Mathf::Clamp01(distanceDamping * dt);
  rig->SetRotation(Quaternion::Slerp(rig->rotation(), Quaternion::Euler(m_orbitY, m_orbitX, 0.f), orbitDamping * dt));
  Place(rig, target, offset);
}

// Puts the rig behind the target along its current rotation. Both casts need a car; without one,
// or with collisions off, the full orbit distance is used.
void CameraOrbitBase::Place(Transform* rig, Transform* target, Vector3 offset) {
  const Vector3 p = target->position() + offset;
  const Vector3 b = rig->rotation() * Vector3{0.f, 0.f, -1.f};
  CarPhysicsController* car = m_vehicle.get();
  if (car && Collisions()) {
    if (engine::Camera* cam = m_camera.get()) {
      rig->SetPosition(p + b * car->SphereRaycastOthers(p, b, NearRadius(cam, 0.05f),
                                                        m_orbitDistance - cam->nearClipPlane, Mask()));
    } else {
      rig->SetPosition(car->RaycastOthers(p, p + b * m_orbitDistance, Mask()));
    }
    return;
  }
  rig->SetPosition(p + rig->rotation() * Vector3{0.f, 0.f, -m_orbitDistance});
}

void CameraDrag::OnDrag(Transform* rig, Transform* target, Vector3 offset, float dt,
                        const engine::PointerEventData* e) {
  if (!target) return;
  const Vector3 angles = rig->eulerAngles();
  // Each drag event starts from the angles the rig really has, dropping whatever easing was still
  // pending. Only the wanted angles change here; the rig itself is turned by the next Update.
  m_orbitX = angles.y;
  m_orbitY = angles.x;
  // The controller's OnDrag catches this and logs it.
  if (!e) throw std::invalid_argument("[VehicleCameraController] drag without pointer data");
  // The delta is already a movement, so dt plays no part: 20 units at speed 0.5 turn the view by
  // 10 degrees.
  m_orbitX += e->delta.x * horizontalSpeed;
  m_orbitY -= e->delta.y * verticalSpeed;
  distance = Mathf::Clamp(distance - GetInputForAxis(distanceAxis) * distanceSpeed, minDistance, maxDistance);
  m_orbitY = Mathf::Clamp(m_orbitY, minVerticalAngle, maxVerticalAngle);
  m_orbitDistance += (distance - m_orbitDistance) * Mathf::Clamp01(distanceDamping * dt);
  Place(rig, target, offset);
}

CameraMouseOrbit::CameraMouseOrbit() {
  minVerticalAngle = -20.f;
  maxVerticalAngle = 80.f;
  horizontalSpeed = 5.f;
  verticalSpeed = 2.5f;
}

void CameraMouseOrbit::ReadAxes() {
  m_orbitX += GetInputForAxis(horizontalAxis) * horizontalSpeed;
  m_orbitY -= GetInputForAxis(verticalAxis) * verticalSpeed;
  distance -= GetInputForAxis(distanceAxis) * distanceSpeed;
}

// --- Standing views (look-at and free) ----------------------------------------------------------

void CameraStandBase::OnEnter(Transform* rig, Transform*, Vector3) {
  // The wanted position starts at the rig, so Move holds the camera in place until an axis moves
  // it. The lens values are saved for OnExit to put back, as EaseFov changes them on the shared
  // camera.
  m_position = rig->position();
  if (engine::Camera* cam = m_camera.get()) {
    m_fov = m_savedFov = cam->fieldOfView;
    m_savedNearPlane = cam->nearClipPlane;
  }
}

void CameraStandBase::OnExit(Transform*, Transform*, Vector3) {
  if (engine::Camera* cam = m_camera.get()) {
    cam->fieldOfView = m_savedFov;
    cam->nearClipPlane = m_savedNearPlane;
  }
}

// Forward and right are flattened and normalised, so looking down neither slows the movement nor
// changes height; only upAxis does that. The rig is eased towards m_position even when movement is
// disabled.
void CameraStandBase::Move(Transform* rig, const std::string& upAxis, float dt) {
  if (enableMovement) {
    Vector3 fwd = rig->forward();
    fwd.y = 0.f;
    fwd = fwd.normalized();
    Vector3 right = rig->right();
    right.y = 0.f;
    right = right.normalized();
    m_position = m_position + (fwd * GetInputForAxis(forwardAxis) + right * GetInputForAxis(sidewaysAxis) +
                               Vector3::up * GetInputForAxis(upAxis)) *
                                  (movementSpeed * dt);
  }
  rig->SetPosition(Vector3::Lerp(rig->position(), m_position, Mathf::Clamp01(movementDamping * dt)));
}

void CameraStandBase::EaseFov(float dt) {
  engine::Camera* cam = m_camera.get();
  if (!cam) return;
  // Clamping the wanted value itself keeps input from piling up beyond the limit and having to be
  // undone later.
  m_fov = Mathf::Clamp(m_fov, minFov, maxFov);
  cam->fieldOfView += (m_fov - cam->fieldOfView) * Mathf::Clamp01(fovDamping * dt);
  if (adjustNearPlane) {
    // Runs from 0 at maxFov to 1 at minFov: with limits 10 and 60, a field of view of 35 gives -25
    // / -50 = 0.5. Equal limits would divide by zero, so they give 0.
    const float t = minFov == maxFov ? 0.f : Mathf::Clamp01((cam->fieldOfView - maxFov) / (minFov - maxFov));
    cam->nearClipPlane = m_savedNearPlane + (nearPlaneAtMinFov - m_savedNearPlane) * t;
  }
}

void CameraLookAt::SetViewConfig(const VehicleViewConfig& config) { targetRadius = config.targetDiameter; }

void CameraLookAt::Initialize(Transform* rig) { m_camera = CameraOf(rig, false); }

void CameraLookAt::Update(Transform* rig, Transform* target, Vector3 offset, float dt) {
  Move(rig, verticalAxis, dt);
  if (target) {
    const Vector3 aim = target->position() + offset;
    const Quaternion look = Quaternion::LookRotation(aim - rig->position());
    // A damping of zero or less means no easing: the view snaps to the target.
    rig->SetRotation(damping > 0.f ? Quaternion::Slerp(rig->rotation(), look, damping * dt) : look);
  }
  if (!m_camera) return;
  if (autoFov && target) {
    targetRadius = Mathf::Max(targetRadius - GetInputForAxis(fovAxis) * targetRadiusSpeed, 0.f);
    const float dist = Vector3::Distance(rig->position(), target->position() + offset);
    // The angle shrinks as the target moves away: radius 5 gives 45 degrees at 5 units and about
    // 14 at 20. EaseFov then clamps it.
    m_fov = Mathf::Atan2(targetRadius, dist) * Mathf::Rad2Deg;
  } else {
    m_fov -= GetInputForAxis(fovAxis) * fovSpeed;
  }
  EaseFov(dt);
}

void CameraFree::Initialize(Transform* rig) { m_camera = CameraOf(rig, true); }

void CameraFree::OnEnter(Transform* rig, Transform* target, Vector3 offset) {
  CameraStandBase::OnEnter(rig, target, offset);
  const Vector3 e = rig->eulerAngles();
  m_horizontal = e.y;
  // Pitch is kept with up as positive, the reverse of the Euler x, so Update negates it again when
  // building the rotation.
  m_vertical = -e.x;
}

void CameraFree::Update(Transform* rig, Transform*, Vector3, float dt) {
  m_horizontal += GetInputForAxis(horizontalAxis) * horizontalSpeed;
  m_vertical = Mathf::Clamp(m_vertical + GetInputForAxis(verticalAxis) * verticalSpeed, minVerticalAngle,
                            maxVerticalAngle);
  Move(rig, upwardsAxis, dt);
  rig->SetRotation(Quaternion::Slerp(rig->rotation(), Quaternion::Euler(-m_vertical, m_horizontal, 0.f), damping * dt));
  if (adjustFov && m_camera) {
    m_fov -= GetInputForAxis(fovAxis) * fovSpeed;
    EaseFov(dt);
  }
}
