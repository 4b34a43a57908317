/*
 * Chooses which camera view is active and which transform it follows, then updates that view once
 * a frame. Spawn callbacks and mode requests change target and mode; Step, run from LateUpdate,
 * compares them with m_prevTarget and m_prevMode and carries out the switch. Those two fields also
 * hold what to return to after a drag or a look-at lock. The player's car speed sets a wanted
 * field of view, which Update eases into the camera. OnEnable has to fill m_cameraModes before
 * Current can be used.
 */
#include "game/vehicle/camera/VehicleCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/PointerEvents.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/vehicle/camera/VehicleViewConfig.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

using engine::Mathf;
using engine::Vector3;

void VehicleCameraController::Awake() {
  instance_ = this;
  thisCam = GetComponentInChildren<engine::Camera>(true);
}

void VehicleCameraController::OnEnable() {
  m_transform = transform();
  // The order must match the values of Mode, because the enum is cast to an index here and back
  // again for the hot keys.
  m_cameraModes = {&attachTo, &smoothFollow, &mouseOrbit, &lookAt, &free, &drag};
  for (CameraMode* m : m_cameraModes) {
    m->controller = this;
    m->Initialize(m_transform.get());
  }
  AdquireTarget();
  ComputeTargetOffset();
  // Copied after AdquireTarget, which may have swapped the target for its look-at point; otherwise
  // Step would see a change on the first frame.
  m_prevTarget = target;
  Current().OnEnter(m_transform.get(), target.get(), m_targetOffset);
  Current().Reset(m_transform.get(), target.get(), m_targetOffset);
  m_prevMode = mode;
}

void VehicleCameraController::Start() {
  // For the first second the follow view takes its heading from the car's own yaw instead of its
  // velocity.
  smoothFollow.followVelocity = false;
  StartCoroutine(FollowVelocityLater());
  if (OnlineMatch::IsMultiplayer()) {
    OnlineCarHooks* online = OnlineCarHooks::Installed();
    if (!online) return;
    online->AddCallbackOnPlayerCarSpawn(this, [this] { OnOnlineCarSpawned(); });
    if (OnlineMatch::IsFreeRide()) {
      freeRideOnline_ = true;
      online->onPlayerCarRespawned().Add(this, [this] { OnOnlineCarSpawned(); });
    }
  } else {
    RCCGameController::AddCallbackOnCarSpawn(this, [this](engine::GameObject* car) { OnCarSpawned(car); });
  }
}

engine::Routine VehicleCameraController::FollowVelocityLater() {
  co_await engine::WaitForSeconds{1.f};
  EnableFollowVelocity();
}

void VehicleCameraController::OnDisable() {
  // The first slot is null until OnEnable has run, and Current would then dereference null.
  if (m_cameraModes[0]) Current().OnExit(m_transform.get(), target.get(), m_targetOffset);
}

// --- Spawn callbacks ------------------------------------------------------------------------------

void VehicleCameraController::OnCarSpawned(engine::GameObject* car) {
  auto* ctrl = car ? car->GetComponent<CarPhysicsController>() : nullptr;
  // A new car without a controller leaves no speed to read: the previous car's must not stay.
  _playerCarController = ctrl;
  if (!ctrl) {
    engine::Debug::LogError("[VehicleCameraController] the spawned car has no CarPhysicsController");
    return;
  }
  target = ctrl->transform();
}

void VehicleCameraController::OnOnlineCarSpawned() {
  OnlineCarHooks* online = OnlineCarHooks::Installed();
  std::optional<OnlineCarHooks::PlayerCar> spawned = online ? online->CurrentPlayerCar() : std::nullopt;
  if (!spawned) return;
  CarPhysicsController* ctrl = spawned->controller;
  _playerCarController = ctrl;
  // A spawn without a controller keeps the old target but clears the speed source, so the field of
  // view falls back to its middle value.
  if (ctrl) target = ctrl->transform();
  if (freeRideOnline_) {
    // The handler leaves the old car before its id is overwritten; afterwards that subscription
    // could no longer be removed.
    if (CarHealth* old = _playerCarHealth.get()) old->OnCarDead.Remove(deathHandler_);
    _playerCarHealth = spawned->health;
    if (CarHealth* h = _playerCarHealth.get()) deathHandler_ = h->OnCarDead.Add(this, [this] { OnPlayerCarDead(); });
  }
}

void VehicleCameraController::OnPlayerCarDead() {
  if (CarHealth* h = _playerCarHealth.get()) h->OnCarDead.Remove(deathHandler_);
  _playerCarController = nullptr;
  _playerCarHealth = nullptr;
}

// --- Operations bound to the HUD ------------------------------------------------------------------

void VehicleCameraController::BeginDrag(const engine::PointerEventData*) {
  if (blockLookAtMode) return;
  // A second BeginDrag must not store Drag as the mode to return to. Restarting the timer below
  // also stops Step from ending the drag at once.
  if (mode != Mode::Drag) m_prevMode = mode;
  mode = Mode::Drag;
  noDragCam = false;
  noDragCamTime = 0.f;
}

void VehicleCameraController::OnDrag(const engine::PointerEventData* data) {
  if (blockLookAtMode) return;
  try {
    Current().OnDrag(m_transform.get(), target.get(), m_targetOffset, engine::Time::unscaledDeltaTime(), data);
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
  }
  // Reached even after a failed drag, so the idle timer restarts either way.
  noDragCam = false;
  noDragCamTime = 0.f;
}

// This form moves nothing; it only keeps the drag view from timing out.
void VehicleCameraController::OnDrag(engine::Vector2) {
  if (blockLookAtMode) return;
  noDragCam = false;
  noDragCamTime = 0.f;
}

void VehicleCameraController::ChangeCameraModeFPS_TPS() {
  mode = mode == Mode::SmoothFollow ? Mode::AttachTo : Mode::SmoothFollow;
  // Both fields change together because Step copies m_prevMode into mode whenever no drag is
  // running, which would undo the switch.
  m_prevMode = mode;
}

void VehicleCameraController::SetLookAtCameraMode(engine::Transform* lookTarget) {
  blockLookAtMode = true;
  // If a drag is under way, m_prevMode already holds the view from before it, and that is the one
  // to come back to.
  if (mode != Mode::Drag) m_prevMode = mode;
  target = lookTarget;
  mode = Mode::LookAt;
}

void VehicleCameraController::DisableLookAtCameraMode() {
  blockLookAtMode = false;
  mode = m_prevMode;
  target = m_prevTarget;
  AdquireTarget();
}

void VehicleCameraController::NextCameraMode() {
  if (!isActiveAndEnabled()) return;
  // Wraps after the last view: Drag is 5, and (5 + 1) % 6 gives AttachTo.
  mode = static_cast<Mode>((static_cast<int>(mode) + 1) % 6);
}

void VehicleCameraController::ResetCamera() {
  if (!isActiveAndEnabled() || !m_cameraModes[0]) return;
  Current().Reset(m_transform.get(), target.get(), m_targetOffset);
}

void VehicleCameraController::SetViewConfig(const VehicleViewConfig& config) {
  for (CameraMode* m : m_cameraModes) m->SetViewConfig(config);
}

// Follows the car's look-at point in place of its root when the config names one. The config was
// read from the original object, so the swap does not lose it. The reset at the end makes the
// active view take up the new target.
void VehicleCameraController::AdquireTarget() {
  if (engine::Transform* t = target.get()) {
    if (auto* config = t->gameObject()->GetComponent<VehicleViewConfig>()) {
      if (config->lookAtPoint) target = config->lookAtPoint;
      SetViewConfig(*config);
    }
  }
  m_targetRigidbody = nullptr;
  if (followCenterOfMass && target) {
    m_targetRigidbody = target->gameObject()->GetComponent<engine::Rigidbody>();
    if (m_targetRigidbody) m_localTargetOffset = m_targetRigidbody->centerOfMass();
  }
  ResetCamera();
}

void VehicleCameraController::ComputeTargetOffset() {
  if (followCenterOfMass && m_targetRigidbody && target) {
    // The centre of mass is in the body's local space, so it is turned with the target each frame
    // to give a world offset.
    m_targetOffset = target->rotation() * m_localTargetOffset;
  } else {
    m_targetOffset = Vector3::zero;
  }
}

// --- Per frame ------------------------------------------------------------------------------------

void VehicleCameraController::Update() {
  if (engine::Camera* cam = thisCam.get()) {
    // Closes a tenfold dt share of the gap, 20% at dt 0.02; the clamp stops overshooting on frames
    // longer than 0.1 s.
    cam->fieldOfView += (targetFieldOfView - cam->fieldOfView) * Mathf::Clamp01(10.f * engine::Time::deltaTime());
  }
}

void VehicleCameraController::LateUpdate() {
  try {
    Step();
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
  }
}

void VehicleCameraController::Step() {
  // In a derby without a player car the whole step is skipped, so the rig keeps its last pose and
  // camera keys are not read.
  if (OnlineMatch::IsDerby() && !_playerCarController) {
    return;
  }
  // Ends a drag once the idle timer has run out. It comes before the keys, so that a key pressed
  // in this frame still wins.
  if (!blockLookAtMode && noDragCam) mode = m_prevMode;
  if (target.get() != m_prevTarget.get()) {
    AdquireTarget();
    // During a look-at lock the old value stays, as DisableLookAtCameraMode needs it to restore
    // the target.
    if (!blockLookAtMode) m_prevTarget = target;
  }
  ComputeTargetOffset();

  if (engine::Input::GetKeyDown(changeCameraKey)) {
    NextCameraMode();
  } else {
    for (size_t i = 0; i < m_cameraModes.size(); ++i) {
      engine::KeyCode k = m_cameraModes[i]->hotKey;
      if (k != engine::KeyCode::None && engine::Input::GetKeyDown(k)) mode = static_cast<Mode>(i);
    }
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::B)) smoothFollow.lookBehind = true;
  if (engine::Input::GetKeyUp(engine::KeyCode::B)) smoothFollow.lookBehind = false;

  // Drag is left out so that m_prevMode survives as the view to return to; LookAt is kept from
  // overwriting it below for the same reason.
  if (mode != Mode::Drag && mode != m_prevMode) {
    m_cameraModes[static_cast<size_t>(m_prevMode)]->OnExit(m_transform.get(), target.get(), m_targetOffset);
    Current().OnEnter(m_transform.get(), target.get(), m_targetOffset);
    Current().Reset(m_transform.get(), target.get(), m_targetOffset);
    if (mode != Mode::LookAt) m_prevMode = mode;
  }

  const float dt = useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  Current().Update(m_transform.get(), target.get(), m_targetOffset, dt);

  float base = (TPSMinimumFOV + TPSMaximumFOV) / 2.f;
  if (CarPhysicsController* car = _playerCarController.get()) {
    // With limits 50 and 70, standing still gives 50, speed 75 gives 60, and 150 or more gives 70,
    // before the 5 added below. Abs makes reversing count as well.
    base = TPSMinimumFOV + (TPSMaximumFOV - TPSMinimumFOV) * Mathf::Min(Mathf::Abs(car->speed) / 150.f, 1.f);
  }
  targetFieldOfView = base + 5.f;

  // Counting stops once the limit is passed. The next Step then switches back from the drag view.
  if (noDragCamTime <= noDragTimer) noDragCamTime += engine::Time::deltaTime();
  if (noDragCamTime >= noDragTimer) noDragCam = true;
}
