/*
 * Drives one template car from its throttle to its wreck. Awake prepares layers, looping sounds,
 * dust, locked joints and the undamaged vertices, reading clips and effects that Reset can fill,
 * so these must be set by then. Update turns input and ground contact into motorInput, slip and
 * effects; FixedUpdate turns those into torque, braking and skid marks. Entering a launcher zone
 * calls the manager's Launch, which clears isControllable, and then starts Boost. From then on a
 * collision marks the car crashed, which lowers grip and frees the joints, and a hard enough hit
 * dents the meshes.
 */
#include "game/crashtests/vortelk/V_CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/crashtests/vortelk/V_AudioSource.h"
#include "game/crashtests/vortelk/V_GameManager.h"
#include "game/crashtests/vortelk/V_InputManager.h"
#include "game/crashtests/vortelk/V_Launcher.h"
#include "game/crashtests/vortelk/V_Obstable.h"
#include "game/crashtests/vortelk/V_Settings.h"

using engine::Vector3;

namespace {
constexpr float kSoundDistanceMin = 5.f, kSoundDistanceMax = 50.f;
constexpr float kFullSoundSpeed = 150.f;     // km/h
constexpr float kFullStreakSpeed = 200.f;    // km/h
constexpr float kDustSlip = 0.5f;
constexpr float kSkidSlip = 0.25f;
constexpr float kSkidSpeed = 1.f;            // m/s
constexpr float kCrashedGrip = 0.5f;
constexpr float kDentSpeed = 5.f;
constexpr float kMaxDent = 0.5f;
constexpr float kWheelMass = 100.f;

// Maps an upgrade level to a force multiplier from 1 to 10: level 0 gives 1, level 50 gives 5.5,
// and levels outside 0 to 100 are clamped.
float Factor(int level) { return 1.f + 9.f * std::clamp(static_cast<float>(level) / 100.f, 0.f, 1.f); }

// Acts only when the state changes, so Boost can call it every frame without restarting an effect
// that is already emitting.
void Emit(engine::ParticleSystem* p, bool on) {
  if (!p) return;
  if (on && !p->isEmitting()) p->Play();
  if (!on && p->isEmitting()) p->Stop();
}

void SetVolume(const engine::Ref<engine::AudioSource>& s, float v) {
  if (s) s->SetVolume(v);
}

// A layer that carries a name, or -1 after saying what is missing.
int NamedLayer(const std::string& name, const char* what) {
  int layer = engine::LayerMask::NameToLayer(name);
  if (layer < 0) {
    engine::Debug::LogError(std::string(what) +
                            " Layer selected in Settings doesn't exist on your Tags & Layers. Go to Edit --> Project "
                            "Settings --> Tags & Layers, and create a new layer named ''" +
                            name + "''.");
  }
  return layer;
}
}  // namespace

// The key is the object's name plus the suffix, so renaming the object loses its levels. A key
// that was never stored reads as level 0.
int V_CarController::Level(const char* suffix) const {
  return engine::PlayerPrefs::GetInt(gameObject()->name() + suffix, 0);
}
int V_CarController::currentEngineLevel() const { return Level("_EngineLevel"); }
int V_CarController::currentBoostLevel() const { return Level("_BoostLevel"); }
int V_CarController::currentBonusLevel() const { return Level("_BonusLevel"); }

// The price grows in a straight line from a tenth of the maximum to all of it: with a maximum of
// 10000, level 0 costs 1000, level 50 costs 5500 and level 100 costs 10000.
int V_CarController::NextPrice(int maximumPrice, int level) {
  float share = 0.1f + 0.9f * std::clamp(static_cast<float>(level) / 100.f, 0.f, 1.f);
  return static_cast<int>(static_cast<float>(maximumPrice) * share);
}
int V_CarController::nextPriceForEngineUpgrade() const { return NextPrice(maximumPriceForEngineUpgrade, currentEngineLevel()); }
int V_CarController::nextPriceForBoostUpgrade() const { return NextPrice(maximumPriceForBoostUpgrade, currentBoostLevel()); }
int V_CarController::nextPriceForBonusUpgrade() const { return NextPrice(maximumPriceForBonusUpgrade, currentBonusLevel()); }

void V_CarController::Awake() {
  rigid = GetComponent<engine::Rigidbody>();
  // The body takes its centre of mass in the car's own space, so the marker's world position is
  // converted first.
  if (rigid && COM) rigid->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
  SetLayers();
  for (Wheel& w : wheels) {
    if (w.wheelCollider) w.wheelCollider->mass = kWheelMass;
  }
  CreateSounds();
  CreateWheelDust();
  LockJoints();
  // Skid marks go to a manager already in the scene; one is built from the settings only when none
  // is found. With neither, FixedUpdate draws no marks.
  skidmarks = engine::FindObjectOfType<V_Skidmarks>();
  if (!skidmarks) {
    auto settings = V_Settings::Instance();
    if (settings && settings->SkidmarksManager) {
      if (engine::GameObject* made = engine::Instantiate(settings->SkidmarksManager, Vector3::zero, engine::Quaternion::identity)) {
        skidmarks = made->GetComponent<V_Skidmarks>();
      }
    }
  }
  if (deformableMeshFilters.empty()) {
    for (auto* f : GetComponentsInChildren<engine::MeshFilter>(true)) deformableMeshFilters.emplace_back(f);
  }
  originalMeshData.clear();
  // A missing filter still gets an empty entry, which keeps the two lists aligned by index as Dent
  // needs.
  for (auto& f : deformableMeshFilters) originalMeshData.push_back(f ? f->mesh()->vertices : std::vector<Vector3>{});
}

void V_CarController::SetLayers() {
  auto settings = V_Settings::Instance();
  if (!settings) return;
  if (settings->playerLayer.empty()) {
    engine::Debug::LogError("Player Layer is missing in Settings. Go to Vortelk --> Edit Settings, and set the layer of Player.");
    return;
  }
  if (settings->playerTag.empty()) {
    engine::Debug::LogError("Player Tag is missing in Settings. Go to Vortelk --> Edit Settings, and set the tag of Player.");
    return;
  }
  int body = NamedLayer(settings->playerLayer, "Player");
  // A layer name the project does not know falls back to layer 0, and the tag is then left as it
  // was.
  SetLayerRecursively(gameObject(), body < 0 ? 0 : body);
  if (body >= 0) gameObject()->SetTag(settings->playerTag);
  int wheelLayer = NamedLayer(settings->wheelColliderLayer, "WheelCollider");
  // Must follow the recursive call above, which puts the children on the body layer and would
  // overwrite the wheels' own layer. Inactive wheels are included.
  for (auto* w : GetComponentsInChildren<engine::WheelCollider>(true)) w->gameObject()->SetLayer(wheelLayer < 0 ? 0 : wheelLayer);
}

// The loops start playing at volume zero and keep running; Update sets the engine, wind and skid
// volumes, Boost that of nosClip. A clip that is not set leaves its source empty, which the later
// volume changes skip.
void V_CarController::CreateSounds() {
  auto loopOn = [this](const std::shared_ptr<engine::AudioClip>& clip, const std::string& name) -> engine::AudioSource* {
    if (!clip) return nullptr;
    return V_AudioSource::NewAudioSource(gameObject(), name, kSoundDistanceMin, kSoundDistanceMax, 0.f, clip, true, true,
                                         false);
  };
  if (engineClip) engineSource = loopOn(engineClip, engineClip->name());
  if (windClip) windClipSource = loopOn(windClip, windClip->name());
  if (nosClip) nosClipSource = loopOn(nosClip, nosClip->name());
  if (skidClip) skidSource = loopOn(skidClip, "Skid Sound AudioSource");
}

void V_CarController::CreateWheelDust() {
  if (!wheelParticles) return;
  for (Wheel& w : wheels) {
    if (!w.wheelCollider) continue;
    engine::GameObject* copy = engine::Instantiate(wheelParticles->gameObject(), w.wheelCollider->transform());
    if (!copy) continue;
    copy->transform()->SetLocalPosition(Vector3::zero);
    copy->transform()->SetLocalRotation(engine::Quaternion::identity);
    w.particles = copy->GetComponent<engine::ParticleSystem>();
    // The dust stays off until Update sees this wheel slip by more than kDustSlip.
    if (w.particles) w.particles->emission.enabled = false;
  }
}

void V_CarController::LockJoints() {
  using M = engine::ConfigurableJointMotion;
  for (DetachableJoint& d : detachableJoints) {
    engine::ConfigurableJoint* j = d.joint.get();
    if (!j) continue;
    // The authored motions are saved before the lock overwrites them, because OnCollisionEnter
    // puts them back once the car has crashed. Until then the part is held rigidly, though a load
    // above strength can still break the joint.
    d.jointMotionAngularX = j->angularXMotion;
    d.jointMotionAngularY = j->angularYMotion;
    d.jointMotionAngularZ = j->angularZMotion;
    d.jointMotionX = j->xMotion;
    d.jointMotionY = j->yMotion;
    d.jointMotionZ = j->zMotion;
    j->angularXMotion = j->angularYMotion = j->angularZMotion = M::Locked;
    j->xMotion = j->yMotion = j->zMotion = M::Locked;
    j->SetBreakForce(static_cast<float>(d.strength));
    j->SetBreakTorque(static_cast<float>(d.strength));
    j->ApplySettings();
  }
}

void V_CarController::Update() {
  const float dt = engine::Time::deltaTime();
  V_InputManager* input = V_InputManager::Instance();
  // Without control or an input manager the throttle is zero, which FixedUpdate turns into full
  // braking.
  motorInput = isControllable && input ? std::clamp(input->motorInput, 0.f, 1.f) : 0.f;

  float loud = std::clamp(speed / kFullSoundSpeed, 0.f, 1.f);
  if (engine::AudioSource* e = engineSource.get()) {
    float goal = isControllable ? 1.f : 0.f;
    // Closes a share dt of the gap each frame, so the engine fades in when driving starts and out
    // after the launch instead of jumping.
    e->SetVolume(e->volume() + (goal - e->volume()) * std::clamp(dt, 0.f, 1.f));
    // With the default pitches, 75 km/h is half of kFullSoundSpeed and gives 0.25 + 0.5 * 1 =
    // 0.75.
    e->pitch = minEngineSoundPitch + loud * (maxEngineSoundPitch - minEngineSoundPitch);
  }
  SetVolume(windClipSource, loud);
  // This is the slip of the previous frame, since totalSlip is worked out again only after the
  // wheel loop below.
  SetVolume(skidSource, totalSlip);

  float slips = 0.f;
  const float scaleY = transform()->lossyScale().y;
  for (Wheel& w : wheels) {
    engine::WheelCollider* wc = w.wheelCollider.get();
    if (!wc) continue;
    engine::Transform* wt = wc->transform();
    Vector3 centre = wt->TransformPoint(wc->center);
    engine::WheelHit ground;
    bool grounded = wc->GetGroundHit(ground);
    engine::RaycastHit ray;
    // The ray is as long as the extended suspension plus the wheel radius, the furthest the ground
    // can be while the wheel still touches it.
    bool hit = engine::Physics::Raycast(centre, -wt->up(), ray, (wc->suspensionDistance + wc->radius) * scaleY);
    // Triggers and the car's own colliders are not ground, so a ray that meets one of them leaves
    // the wheel hanging.
    bool inAir = !hit || !ray.collider || ray.collider->isTrigger() ||
                 ray.collider->transform()->IsChildOf(transform());
    if (engine::Transform* model = w.wheelModel.get()) {
      // In the air the model hangs at full suspension travel; on the ground its centre sits one
      // radius above the contact point.
      model->SetPosition(inAir ? centre - wt->up() * wc->suspensionDistance * scaleY : ray.point + wt->up() * wc->radius * scaleY);
      // One turn a minute is 360 / 60 = 6 degrees a second: 600 rpm over 0.02 s adds 72 degrees.
      // The remainder keeps the angle from growing without limit.
      w.wheelRotation = std::fmod(w.wheelRotation + wc->rpm() * 6.f * dt, 360.f);
      model->SetRotation(wt->rotation() * engine::Quaternion::Euler(w.wheelRotation, wc->steerAngle, wt->rotation().z));
    }
    // Both slips count whatever their sign: 0.3 forward and -0.4 sideways give 0.7. A wheel off
    // the ground has none, so it raises no dust and leaves no mark.
    w.slip = grounded ? std::clamp(std::fabs(ground.forwardSlip) + std::fabs(ground.sidewaysSlip), 0.f, 1.f) : 0.f;
    slips += w.slip;
    if (engine::ParticleSystem* dust = w.particles.get()) {
      dust->emission.enabled = w.slip > kDustSlip;
    }
  }
  // Averaged over the whole list, so an entry without a collider counts as zero: slips of 1, 1, 0
  // and 0 give 0.5.
  totalSlip = wheels.empty() ? 0.f : std::clamp(slips / static_cast<float>(wheels.size()), 0.f, 1.f);
  if (engine::ParticleSystem* streaks = speedingParticles.get()) {
    streaks->emission.rateOverTime = std::clamp(speed / kFullStreakSpeed, 0.f, 1.f) * 50.f;
  }
}

void V_CarController::FixedUpdate() {
  engine::Rigidbody* body = rigid.get();
  if (!body) return;
  // From m/s to km/h, the unit the sounds, camera, needle and finish test use: 20 m/s is 72.
  speed = body->velocity().magnitude() * 3.6f;
  const float engineFactor = Factor(currentEngineLevel());
  for (Wheel& w : wheels) {
    engine::WheelCollider* wc = w.wheelCollider.get();
    if (!wc) continue;
    wc->motorTorque = w.canTorque ? motorTorque * motorInput * engineFactor : 0.f;
    // Brake and throttle are opposites: at the default torques a throttle of 0.25 drives with 250,
    // before the engine factor, and brakes with 750. Releasing the throttle therefore stops the
    // car.
    wc->brakeTorque = w.canBrake ? (1.f - std::clamp(motorInput, 0.f, 1.f)) * brakeTorque : 0.f;
  }
  if (V_Skidmarks* marks = skidmarks.get()) {
    for (Wheel& w : wheels) {
      engine::WheelHit hit;
      bool grounded = w.wheelCollider && w.wheelCollider->GetGroundHit(hit);
      if (grounded && w.slip > kSkidSlip && body->velocity().magnitude() > kSkidSpeed) {
        // The mark is placed two steps of travel ahead of the contact, 0.8 m at 20 m/s with a step
        // of 0.02 s. The value returned is handed in again next time so that the marks of one skid
        // can follow on.
        w.lastSkidmark = marks->AddSkidMark(hit.point + body->velocity() * 2.f * engine::Time::deltaTime(), hit.normal,
                                            w.slip, w.lastSkidmark);
      } else {
        // Forgets the previous mark, so that a later skid is not tied to this one.
        w.lastSkidmark = -1;
      }
    }
  }
  // While driven, the car keeps its pitch but yaw and roll are forced to zero, so the run-up has
  // to lie along the world's z axis. Launch ends this by clearing isControllable.
  if (isControllable) body->SetRotation(engine::Quaternion::Euler(transform()->eulerAngles().x, 0.f, 0.f));
}

void V_CarController::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->GetComponent<V_Launcher>()) return;
  // Launch comes before the boost because it records the starting position and speed and lifts the
  // body's constraints, which the push should not run against.
  if (V_GameManager* game = V_GameManager::Instance()) game->Launch();
  StartCoroutine(Boost());
}

// Runs once a frame until boostTime is used up. The force shrinks with the time left: at level 0
// and the default torque it starts near 3000 and is 1500 with 1.5 s to go. The time is not
// refilled here, so a start after it has run out only switches the effects off.
engine::Routine V_CarController::Boost() {
  while (boostTime > 0.f) {
    boostTime -= engine::Time::deltaTime();
    if (engine::Rigidbody* body = rigid.get()) {
      // The last frame can take boostTime below zero; the lower bound keeps that from becoming a
      // backward push.
      body->AddRelativeForce(Vector3::forward * boostTorque * std::max(boostTime, 0.f) * Factor(currentBoostLevel()));
    }
    for (auto& p : boostParticles) Emit(p.get(), true);
    SetVolume(nosClipSource, 1.f);
    co_await engine::NextFrame{};
  }
  for (auto& p : boostParticles) Emit(p.get(), false);
  SetVolume(nosClipSource, 0.f);
}

// Handles sound, sparks, score, crash state and dents in one pass. Contacts are optional for the
// first parts, while denting needs at least one.
void V_CarController::OnCollisionEnter(const engine::Collision& c) {
  if (!crashClip.empty()) {
    // The last clip plays only when it is the only one.
    int last = std::max(static_cast<int>(crashClip.size()) - 2, 0);
    const auto& clip = crashClip[static_cast<size_t>(engine::Random::Range(0, last + 1))];
    if (clip) V_AudioSource::NewAudioSource(gameObject(), clip->name(), kSoundDistanceMin, kSoundDistanceMax, 1.f, clip, false, true, true);
  }
  if (c.contactCount() > 0) {
    for (auto& p : contactParticles) {
      if (!p) continue;
      p->transform()->SetPosition(c.GetContact(0).point);
      p->Emit(10);
    }
  }
  if (engine::Rigidbody* body = rigid.get()) {
    Vector3 v = body->velocity();
    // Sideways speed along the world's x axis is held within 1 m/s after a hit, so 4 becomes 1 and
    // the car keeps close to its track; height and forward speed are untouched.
    if (v.x >= 1.f) v.x = 1.f;
    else if (v.x <= -1.f) v.x = -1.f;
    body->SetVelocity(v);
  }
  // A hit while the car is under control does not count as a crash. Once set, the flag is not
  // cleared here, and the manager waits for it before finishing the run.
  if (!isControllable) isCrashed = true;
  engine::GameObject* hitObject = c.collider ? c.collider->gameObject() : c.gameObject;
  if (hitObject) {
    // The search goes up through the parents, so hitting one piece finds the whole obstacle. Its
    // own flag makes it pay its points only once.
    V_Obstable* obstacle = hitObject->GetComponentInParent<V_Obstable>();
    if (obstacle && !obstacle->isCrashed) {
      crashScore += obstacle->points;
      obstacle->isCrashed = true;
    }
  }
  // Runs again on each later collision, which only writes the same grip and joint motions once
  // more.
  if (isCrashed) {
    for (Wheel& w : wheels) {
      if (!w.wheelCollider) continue;
      w.wheelCollider->forwardFriction.stiffness = kCrashedGrip;
      w.wheelCollider->sidewaysFriction.stiffness = kCrashedGrip;
    }
    for (DetachableJoint& d : detachableJoints) {
      engine::ConfigurableJoint* j = d.joint.get();
      if (!j) continue;
      j->angularXMotion = d.jointMotionAngularX;
      j->angularYMotion = d.jointMotionAngularY;
      j->angularZMotion = d.jointMotionAngularZ;
      j->xMotion = d.jointMotionX;
      j->yMotion = d.jointMotionY;
      j->zMotion = d.jointMotionZ;
      j->ApplySettings();
    }
  }
  if (c.contactCount() == 0) return;
  const Vector3 normal = c.GetContact(0).normal;
  // Hits along the car's up axis are discounted: a flat landing scales to zero, while a wall met
  // square on, at right angles to that axis, keeps its full speed.
  Vector3 v = c.relativeVelocity * (1.f - std::fabs(Vector3::Dot(transform()->up(), normal)));
  // Measures how directly the hit goes into the surface, 1 for head-on and 0 for a graze. A speed
  // close to zero has no direction to normalise.
  float cos = v.magnitude() > 1e-5f ? std::fabs(Vector3::Dot(normal, v.normalized())) : 0.f;
  // Only the part of the speed into the surface counts: 10 m/s at 45 degrees is about 7.1 and
  // dents, 6 m/s is about 4.2 and does not.
  if (v.magnitude() * cos < kDentSpeed) return;
  // Dent reads this for each mesh. At the default multiplier, 25 m/s gives a push of 0.5.
  localVector = transform()->InverseTransformDirection(v) * damageMultiplier / 50.f;
  // The mesh list has changed since the baseline was taken, so the present shapes, dents included,
  // become the new baseline.
  if (originalMeshData.size() != deformableMeshFilters.size()) {
    originalMeshData.clear();
    for (auto& f : deformableMeshFilters) originalMeshData.push_back(f ? f->mesh()->vertices : std::vector<Vector3>{});
  }
  for (size_t i = 0; i < deformableMeshFilters.size(); ++i) {
    if (engine::MeshFilter* f = deformableMeshFilters[i].get()) Dent(*f, i, c, cos);
  }
}

// Pushes vertices within damageRadius of each contact along localVector, fading in a straight line
// with distance: at the default radius of 0.5, a vertex 0.25 away gets half the push.
void V_CarController::Dent(engine::MeshFilter& filter, size_t index, const engine::Collision& c, float cos) {
  auto mesh = filter.mesh();
  std::vector<Vector3>& verts = mesh->vertices;
  const std::vector<Vector3>& original = originalMeshData[index];
  // Without a baseline of the same length the original positions cannot be indexed, so the
  // vertices move without a limit.
  const bool bounded = original.size() == verts.size();
  for (const engine::ContactPoint& contact : c.contacts) {
    Vector3 at = filter.transform()->InverseTransformPoint(contact.point);
    for (size_t k = 0; k < verts.size(); ++k) {
      Vector3& p = verts[k];
      float d = Vector3::Distance(p, at);
      if (d >= damageRadius) continue;
      // The roughness is computed from the vertex position instead of a random draw, so duplicate
      // vertices at one point move together and the surface does not split at its seams.
      Vector3 n{std::sin(1000.f * p.y), std::sin(1000.f * p.z), std::sin(1000.f * p.x)};
      n = n.magnitude() > 1e-5f ? n.normalized() : Vector3::zero;
      p += localVector * (damageRadius - d) / damageRadius * cos + n * randomizeVertices / 500.f;
      if (bounded) {
        Vector3 off = p - original[k];
        // Dents add up over many hits, but a vertex ends no further than kMaxDent from where it
        // began.
        if (off.magnitude() > kMaxDent) p = original[k] + off.normalized() * kMaxDent;
      }
    }
  }
  // Lighting and culling depend on the normals and bounds, which the moved vertices have made
  // stale.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
}

void V_CarController::Reset() {
  engine::Debug::Log("First time setup for " + gameObject()->name());
  if (engine::GameObject* found = engine::GameObject::Find("COM")) {
    COM = found->transform();
  } else {
    engine::GameObject* com = engine::GameObject::Create("COM", transform());
    com->transform()->SetLocalPosition(Vector3::zero);
    com->transform()->SetLocalRotation(engine::Quaternion::identity);
    com->transform()->SetLocalScale(Vector3::one);
    COM = com->transform();
  }
  auto settings = V_Settings::Instance();
  if (!settings) return;
  const engine::Quaternion backward = transform()->rotation() * engine::Quaternion::Euler(0.f, 180.f, 0.f);
  // Gives null when the prefab is not set or carries no particle system on its root, and the
  // callers then leave that effect out.
  auto make = [this](const std::shared_ptr<const engine::Prefab>& prefab) -> engine::ParticleSystem* {
    if (!prefab) return nullptr;
    engine::GameObject* g = engine::Instantiate(prefab, transform()->position(), transform()->rotation(), transform());
    return g ? g->GetComponent<engine::ParticleSystem>() : nullptr;
  };
  boostParticles.clear();
  contactParticles.clear();
  for (int i = 0; i < 2; ++i) {
    if (engine::ParticleSystem* p = make(settings->boostParticles)) {
      p->transform()->SetLocalRotation(backward);
      p->transform()->SetLocalPosition(p->transform()->localPosition() + p->transform()->forward() * 3.f);
      boostParticles.emplace_back(p);
    }
    if (engine::ParticleSystem* p = make(settings->collisionParticles)) contactParticles.emplace_back(p);
  }
  if (engine::ParticleSystem* p = make(settings->speedingParticles)) {
    p->transform()->SetLocalRotation(backward);
    speedingParticles = p;
  }
  if (settings->wheelParticles) {
    if (engine::ParticleSystem* p = make(settings->wheelParticles)) {
      p->gameObject()->SetActive(false);  // the template the wheels copy
      wheelParticles = p;
    }
  }
  engineClip = settings->engineClip;
  engineStartClip = settings->engineStartClip;
  nosClip = settings->boostClip;
  skidClip = settings->wheelSkidClip;
  windClip = settings->windClip;
  crashClip = settings->crashClip;
  // A body that is already there keeps its own mass and drag; only a new one gets these values.
  if (!GetComponent<engine::Rigidbody>()) {
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    body->SetMass(1500.f);
    body->SetDrag(0.f);
    body->SetAngularDrag(0.f);
  }
}
