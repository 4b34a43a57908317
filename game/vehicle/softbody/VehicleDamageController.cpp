/*
 * Turns collisions into lasting dents and part damage. The collision callbacks filter contacts and
 * push them as DamageData into DamageQueue; CheckQueue takes a few at a time, DoSetDamage changes
 * the vertex arrays and collects part damage, and FinalizeDamage then uploads the touched meshes
 * and applies the part damage once per batch. Start must have gathered the meshes and parts first,
 * and collisions before that are dropped. Each mesh entry keeps its initial vertices beside the
 * current ones, and both restore paths return to them.
 */
#include "game/vehicle/softbody/VehicleDamageController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/media/MeshFilter.h"
#include "game/foundation/utils/Dispatcher.h"

using namespace engine;
using engine::secondpackage::CarController;
using engine::secondpackage::DamageableObject;
using engine::secondpackage::DetachableObject;
using engine::secondpackage::MovableObject;

namespace {

// Vectors shorter than this count as having no direction and normalize to zero, so later dot
// products give 0.
constexpr float kTiny = 0.00001f;

Vector3 SafeNormalized(const Vector3& v) { return v.magnitude() < kTiny ? Vector3::zero : v.normalized(); }

// Gives a collider vertex data of its own, so that dents do not reach others using the same shared
// mesh.
std::shared_ptr<Mesh> CopyMesh(const Mesh& src) {
  auto m = std::make_shared<Mesh>(src.name() + " Instance");
  m->vertices = src.vertices;
  m->normals = src.normals;
  m->tangents = src.tangents;
  m->colors = src.colors;
  m->uv = src.uv;
  m->triangles = src.triangles;
  m->SetBounds(src.bounds());
  return m;
}

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
}

// A collision copied out of its callback, so that it can be read later.
struct CollisionCopy {
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity, impulse;
  bool otherDynamic = false;
  float otherMass = 0.f;
};

CollisionCopy Copy(const Collision& c) {
  CollisionCopy out;
  out.contacts.assign(c.contacts.begin(), c.contacts.end());
  out.relativeVelocity = c.relativeVelocity;
  out.impulse = c.impulse;
  // A kinematic body leaves otherDynamic false, so its mass never softens the hit.
  if (c.rigidbody && !c.rigidbody->isKinematic()) {
    out.otherDynamic = true;
    out.otherMass = c.rigidbody->mass();
  }
  return out;
}

}  // namespace

VehicleDamageController::VehicleDamageController()
    : DamageDistanceCurve(std::make_shared<AnimationCurve>(AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f))),
      SmoothRestoreCurve(std::vector<Keyframe>{Keyframe(0.f, 0.f, -0.8f, -0.8f, 0.f, 0.8f),
                                               Keyframe(1.f, 1.f, -1.4f, -1.4f, 0.7f, -0.1f)}) {}

// The ratio is squared distance over squared radius, so falloff is gentle near the hit: at half
// the radius the ratio is 0.25 and the default curve still gives 0.75.
float VehicleDamageController::Curve(float ratio) const {
  return DamageDistanceCurve ? DamageDistanceCurve->Evaluate(ratio) : 1.f - ratio;
}

Vector3 VehicleDamageController::CenterPoint() const {
  return TR ? TR->TransformPoint(LocalCenterPoint) : transform()->TransformPoint(LocalCenterPoint);
}

// The ignore lists are not copied. Start overwrites MaxContactPoints and MaxDamageQueueCount, so
// those two survive only if copied after it has run.
void VehicleDamageController::CopySettings(const VehicleDamageController& o) {
  DamageFactor = o.DamageFactor;
  MaxCollisionMagnitude = o.MaxCollisionMagnitude;
  MaxImpulseMagnitude = o.MaxImpulseMagnitude;
  MaxDeformRadiusInMaxMag = o.MaxDeformRadiusInMaxMag;
  DeformMultiplier = o.DeformMultiplier;
  DamageDistanceCurve = o.DamageDistanceCurve;
  MaxContactPoints = o.MaxContactPoints;
  MaxDamageQueueCount = o.MaxDamageQueueCount;
  UseNoise = o.UseNoise;
  NoiseSize = o.NoiseSize;
  CalculateNormals = o.CalculateNormals;
  MoveCarWhileRestoring = o.MoveCarWhileRestoring;
  SmoothMeshRestore = o.SmoothMeshRestore;
  SmoothRestoreSpeed = o.SmoothRestoreSpeed;
  SmoothRestoreCurve = AnimationCurve(o.SmoothRestoreCurve.keys());
}

// Walks up from t to the car's root, and the root itself is still tested before the loop stops.
// This needs TR, which Start sets before collecting meshes.
bool VehicleDamageController::Ignored(const Transform* t) const {
  for (const Transform* p = t; p; p = p->parent()) {
    if (Holds(IgnoreFindInChildsMeshesAndColliders, p)) return true;
    if (p == TR.get()) break;
  }
  return false;
}

void VehicleDamageController::Start() {
  TR = transform();
  RB = GetComponent<Rigidbody>();
  if (RB) InitialMass = RB->mass();
  CollectMeshes();

  for (auto* d : GetComponentsInChildren<DetachableObject>(true)) DetachableObjects.push_back(d);
  for (auto* m : GetComponentsInChildren<MovableObject>(true)) MoveObjects.push_back(m);
  for (auto* d : GetComponentsInChildren<DamageableObject>(true)) DamageableObjects.push_back({d, 0.f});

  // Averages over vertices rather than over meshes, so a dense mesh pulls the centre towards
  // itself. The hit direction is later judged against this point.
  Vector3 sum;
  size_t count = 0;
  for (auto& m : DamageableMeshes) {
    Vector3 offset = m.Transform ? m.Transform->localPosition() : Vector3::zero;
    for (auto& v : m.Verts) sum += v + offset;
    count += m.Verts.size();
  }
  LocalCenterPoint = count ? sum / static_cast<float>(count) : Vector3::zero;

  car_ = GetComponent<CarController>();
  bot_ = GetComponent<BotHealthLink>();
  if (!DamageableObjects.empty()) averageHealth = CountAverageHealth();
  // Replaces whatever these two fields held before, including the defaults of 3 and 200.
  MaxContactPoints = 4;
  MaxDamageQueueCount = 25;
  if (auto* vehicle = GetComponent<engine::secondpackage::VehicleController>()) {
    restoreId_ = vehicle->OnRestoreAction.Add([this] { RestoreCar(); });
  }
  // Set last: CollisionIntake refuses work until the lists and the centre point are ready.
  started_ = true;
}

// Two passes: first the rendered meshes, each paired with a mesh collider on the same object, then
// the colliders the first pass did not pair. Without the second pass, collision-only shapes would
// never dent.
void VehicleDamageController::CollectMeshes() {
  for (auto* mf : GetComponentsInChildren<MeshFilter>(true)) {
    if (!mf->sharedMesh || Holds(IgnoreDeformMeshes, mf->transform()) || Ignored(mf->transform())) continue;
    DamageMeshData d;
    d.Transform = mf->transform();
    d.Mesh = mf->mesh();
    d.InitialVerts = d.Mesh->vertices;
    d.Verts = d.Mesh->vertices;
    auto* col = mf->GetComponent<MeshCollider>();
    if (col && !Holds(IgnoreDeformColliders, static_cast<Collider*>(col))) {
      d.MeshCollider = col;
      // Collider and visible mesh now share one mesh, so a single upload changes both.
      col->SetSharedMesh(d.Mesh);
    }
    DamageableMeshes.push_back(std::move(d));
  }
  for (auto* col : GetComponentsInChildren<MeshCollider>(true)) {
    if (Holds(IgnoreDeformColliders, static_cast<Collider*>(col)) || !col->sharedMesh() ||
        Ignored(col->transform()))
      continue;
    // Colliders already paired above are skipped, otherwise one collider would be driven by two
    // entries.
    bool taken = std::any_of(DamageableMeshes.begin(), DamageableMeshes.end(),
                             [col](const DamageMeshData& m) { return m.MeshCollider.get() == col; });
    if (taken) continue;
    DamageMeshData d;
    d.Transform = col->transform();
    d.MeshCollider = col;
    d.Mesh = CopyMesh(*col->sharedMesh());
    d.InitialVerts = d.Mesh->vertices;
    d.Verts = col->sharedMesh()->vertices;
    DamageableMeshes.push_back(std::move(d));
  }
  if (DamageableMeshes.empty()) {
    Debug::LogError("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");
  }
}

// Parts at 500 health or more add nothing to the sum but still count in the divisor: healths of
// 100 and 600 give 50.
float VehicleDamageController::CountAverageHealth() const {
  // With no parts there is nothing to average; report 0 rather than dividing by zero.
  if (DamageableObjects.empty()) return 0.f;
  float sum = 0.f;
  for (auto& d : DamageableObjects) {
    if (d.DamageableObject && d.DamageableObject->health() < 500.f) sum += d.DamageableObject->health();
  }
  return sum / static_cast<float>(DamageableObjects.size());
}

void VehicleDamageController::OnCollisionEnter(const Collision& c) { CollisionIntake(c, false, false); }
void VehicleDamageController::OnCollisionStay(const Collision& c) { CollisionIntake(c, true, false); }
void VehicleDamageController::OnCollisionOffThread(const Collision& c, bool fromStay) {
  CollisionIntake(c, fromStay, true);
}

void VehicleDamageController::CollisionIntake(const Collision& collision, bool fromStay, bool offThread) {
  if (!started_) return;
  // Checked before the contacts are added, so the queue may pass the limit a little: with 25
  // waiting, four more still enter and make 29.
  if (static_cast<int>(DamageQueue.size()) > MaxDamageQueueCount) return;
  CollisionCopy c = Copy(collision);
  int n = std::min(static_cast<int>(c.contacts.size()), MaxContactPoints);
  if (n <= 0) return;
  // Scales the impulse down so it can be compared with the speed: 20000 becomes 20, and with the
  // default limit nothing exceeds 35.
  float impulse = Mathf::Clamp(c.impulse.magnitude() * 0.001f, 0.f, MaxImpulseMagnitude);
  float speed = c.relativeVelocity.magnitude();

  float massFactor = 1.f;
  if (c.otherDynamic && RB && RB->mass() > 0.f) {
    // Only bodies up to a tenth of the car's mass are softened, by the square root of the ratio:
    // 0.04 gives 0.2, while 0.5 keeps the full factor of 1.
    float percent = Mathf::Clamp(c.otherMass / RB->mass(), 0.f, 1.f);
    if (percent <= 0.1f) massFactor = std::sqrt(percent);
  }

  Vector3 stayForce, stayNormal;
  if (!fromStay) {
    // A first touch must be fast enough by speed alone. A lasting contact may also qualify by
    // impulse, so a car being crushed slowly still takes damage.
    if (DamageFactor * Mathf::Max(speed, 0.f) <= 1.f) return;
  } else {
    if (DamageFactor * Mathf::Max(speed, impulse) <= 1.f) return;
    // When pressing outweighs sliding, the impulse supplies both force and normal, shared by all
    // the contacts of this collision.
    if (speed < impulse) {
      stayForce = Vector3::ClampMagnitude(c.impulse * 0.001f, MaxImpulseMagnitude);
      stayNormal = SafeNormalized(c.impulse);
    }
  }
  // Splits part damage among the contacts, so four contacts carry 0.25 each. Mesh denting does not
  // use this share.
  float multiplier = 1.f / static_cast<float>(n);
  Vector3 center = CenterPoint();
  std::vector<DamageData> items;
  for (int i = 0; i < n; ++i) {
    const ContactPoint& cp = c.contacts[static_cast<size_t>(i)];
    Vector3 force, normal;
    if (!fromStay) {
      force = c.relativeVelocity;
      normal = cp.normal;
    } else {
      if (speed > impulse) {
        stayNormal = cp.normal;
        stayForce = c.relativeVelocity;
      }
      force = stayForce;
      normal = stayNormal;
      // A force pointing away from the car's centre is turned round so that it dents inwards. The
      // normal turns with it, which keeps their dot product, and so the strength, unchanged.
      if (Vector3::Dot(force, cp.point - center) > 0.f) {
        force = -force;
        normal = -normal;
      }
    }
    items.push_back({cp.point, force, normal, massFactor, multiplier});
  }

  // Only copied values cross to the main thread. Each task tests the reference again because the
  // component may be gone by then, and the queue check is posted after the items it should
  // process.
  if (offThread) {
    Ref<VehicleDamageController> self(this);
    for (auto& item : items) {
      Dispatcher::RunOnMainThread([self, item] {
        if (self) self->AddDamageToQueue(item);
      });
    }
    Dispatcher::RunOnMainThread([self] {
      if (self) self->CheckQueue();
    });
    return;
  }
  for (auto& item : items) AddDamageToQueue(item);
  // A new hit shows at once, while lasting contacts wait for the next FixedUpdate.
  if (!fromStay) CheckQueue();
}

void VehicleDamageController::FixedUpdate() { CheckQueue(); }

// Handles at most MaxContactPoints items per call, so ten queued hits at a limit of 4 take three
// calls (4, 4, 2). Finalizing once per batch avoids rebuilding the meshes for each hit.
void VehicleDamageController::CheckQueue() {
  if (DamageQueue.empty()) return;
  for (int i = 0; i < MaxContactPoints && !DamageQueue.empty(); ++i) {
    DamageData item = DamageQueue.front();
    DamageQueue.pop_front();
    DoSetDamage(item);
  }
  FinalizeDamage();
}

void VehicleDamageController::DoSetDamage(const DamageData& item) {
  damagePoint_ = item.DamagePoint;
  damageForce_ = item.DamageForce;
  surfaceNormal_ = item.SurfaceNormal;
  massFactor_ = item.MassFactor;
  damageMultiplier_ = item.DamageMultiplier;
  clampForce_ = Vector3::ClampMagnitude(damageForce_, MaxCollisionMagnitude);
  normalizedForce_ = SafeNormalized(clampForce_);

  forceMagFactor_ = clampForce_.magnitude() * DamageFactor * massFactor_;
  // With default settings and a mass factor of 1, a speed of 25 gives k = 0.5 and a radius of 1.5.
  // A smaller mass factor narrows the radius but leaves the mesh push at the hit point the same.
  float k = forceMagFactor_ / MaxCollisionMagnitude;
  maxDamageRadius_ = MaxDeformRadiusInMaxMag * k;
  sqrMaxDamageRadius_ = maxDamageRadius_ * maxDamageRadius_;
  maxDeformDist_ = DeformMultiplier * k;
  sqrMaxDeformDist_ = maxDeformDist_ * maxDeformDist_;

  // The dot product is 0 for a force along the surface or against the normal, which ends the hit
  // below. A force along the normal and straight at the centre gives the largest surfaceDot_, 1 *
  // 2 * 0.3 = 0.6.
  float u = Mathf::Clamp(Vector3::Dot(surfaceNormal_, normalizedForce_), 0.f, 1.f);
  Vector3 toCenter = SafeNormalized(CenterPoint() - damagePoint_);
  surfaceDot_ = u * (Vector3::Dot(toCenter, normalizedForce_) + 1.f) * 0.3f;
  deformSurfaceDot_ = DamageFactor * surfaceDot_ * 0.01f;
  // Weak or glancing hits end here, before OnDamageAction is raised.
  if (surfaceDot_ <= 0.02f || sqrMaxDamageRadius_ <= 0.f) return;

  const float R = maxDamageRadius_, R2 = sqrMaxDamageRadius_;
  for (auto& m : DamageableMeshes) {
    if (!m.Transform || !m.Mesh) continue;
    Vector3 p = m.Transform->InverseTransformPoint(damagePoint_);
    // A cheap box test in the mesh's own space that spares distant meshes the loop over their
    // vertices.
    if (!Bounds(p, Vector3(R, R, R)).Intersects(m.Mesh->bounds())) continue;
    Vector3 localForce = m.Transform->InverseTransformDirection(clampForce_);
    Vector3 w = localForce * deformSurfaceDot_;
    for (auto& v : m.Verts) {
      float d2 = (v - p).sqrMagnitude();
      if (d2 >= R2) continue;
      float a = DeformMultiplier * Curve(d2 / R2);
      float noise = UseNoise ? Mathf::PerlinNoise(NoiseSize * v.x, NoiseSize * v.y) + 0.5f : 1.f;
      // Only the array changes here; Damaged tells FinalizeDamage to upload it. A force of 25 with
      // surfaceDot_ 0.6 moves a vertex at the hit point by 25 * 0.006 * 0.3 = 0.045 before noise.
      v += w * a * noise;
      m.Damaged = true;
    }
  }

  for (auto& d : DamageableObjects) {
    DamageableObject* part = d.DamageableObject.get();
    if (!part || part->health() <= 0.f) continue;
    Vector3 q = part->transform()->TransformPoint(part->LocalCenterPoint);
    float d2 = (q - damagePoint_).sqrMagnitude();
    if (d2 >= R2) continue;
    float proposal = damageMultiplier_ * surfaceDot_ * Curve(d2 / R2) * forceMagFactor_;
    // Keeps the strongest pending proposal instead of adding them up: 3 and then 5 leave 5.
    d.Damage = Mathf::Max(d.Damage, proposal);
  }

  for (auto& ref : MoveObjects) {
    MovableObject* part = ref.get();
    if (!part || part->health() <= 0.f) continue;
    Vector3 w = part->transform()->InverseTransformDirection(clampForce_) * deformSurfaceDot_;
    Vector3 q = part->transform()->TransformPoint(part->LocalCenterPoint);
    float d2 = (q - damagePoint_).sqrMagnitude();
    if (d2 < R2) part->SetDamage(w * (DeformMultiplier * Curve(d2 / R2)));
  }

  for (auto& ref : DetachableObjects) {
    DetachableObject* part = ref.get();
    if (!part) continue;
    Vector3 lp = part->transform()->InverseTransformPoint(damagePoint_);
    // Every check point within the radius reports its own force, so one hit can call
    // SetDamageForce several times on a part.
    for (const Vector3& cp : part->DamageCheckPoints) {
      float d2 = (cp - lp).sqrMagnitude();
      if (d2 < R2) part->SetDamageForce(Curve(d2 / R2) * surfaceDot_ * forceMagFactor_);
    }
  }

  OnDamageAction(item);
}

void VehicleDamageController::Upload(DamageMeshData& m, bool withNormals) {
  if (!m.Mesh) return;
  m.Mesh->vertices = m.Verts;
  if (withNormals) m.Mesh->RecalculateNormals();
  m.Mesh->RecalculateBounds();
  m.Mesh->MarkChanged();
  if (m.MeshCollider) {
    // The mesh object is the same one as before, so the collider is cleared first to make it take
    // in the changed vertices.
    m.MeshCollider->SetSharedMesh(nullptr);
    m.MeshCollider->SetSharedMesh(m.Mesh);
  }
}

void VehicleDamageController::FinalizeDamage() {
  for (auto& m : DamageableMeshes) {
    if (!m.Damaged) continue;
    Upload(m, CalculateNormals);
    m.Damaged = false;
  }
  for (auto& d : DamageableObjects) d.ApplyDamage();
  if (DamageableObjects.empty()) return;
  averageHealth = CountAverageHealth();
  if (bot_) bot_->UpdatePlayerHealth(averageHealth);
}

// Stopping the coroutines may cut an earlier restore short while it holds the body kinematic, so
// the body is released before the new restore begins.
void VehicleDamageController::RestoreCar() {
  StopAllCoroutines();
  restoring_ = false;
  if (RB && RB->isKinematic()) RB->SetIsKinematic(false);
  if (SmoothMeshRestore) {
    StartCoroutine(SmoothRestoreCar());
  } else {
    ForceRestoreCar();
  }
}

void VehicleDamageController::ForceRestoreCar() {
  if (MoveCarWhileRestoring && RB) {
    // Keeps only the heading, so an overturned car is set upright, and lifts it one unit.
    float yaw = RB->rotation().eulerAngles().y;
    RB->SetPosition(RB->position() + Vector3::up);
    RB->SetRotation(Quaternion::Euler(0.f, yaw, 0.f));
  }
  for (auto& m : DamageableMeshes) {
    m.Verts = m.InitialVerts;
    Upload(m, CalculateNormals);
    m.Damaged = false;
  }
  for (auto& d : DetachableObjects) {
    if (d) d->RestoreObject();
  }
  for (auto& d : DamageableObjects) {
    if (d.DamageableObject) d.DamageableObject->RestoreObject();
  }
  for (auto& m : MoveObjects) {
    if (m) m->RestoreObject();
  }
  if (RB) RB->SetMass(InitialMass);
}

Routine VehicleDamageController::ChangeRigidbody() {
  Vector3 startPos = RB->position();
  Quaternion startRot = RB->rotation();
  Vector3 targetPos = startPos + Vector3::up;
  Quaternion targetRot = Quaternion::Euler(0.f, startRot.eulerAngles().y, 0.f);
  float t = 0.f;
  while (t < 1.f) {
    co_await WaitForFixedUpdate{};
    if (!RB) co_return;
    // At the default speed of 2, t grows by 4 per second, so the lift takes about a quarter of a
    // second.
    t += Time::deltaTime() * SmoothRestoreSpeed * 2.f;
    float k = Mathf::Clamp01(t);
    RB->MovePosition(Vector3::Lerp(startPos, targetPos, k));
    RB->MoveRotation(Quaternion::Lerp(startRot, targetRot, k));
  }
}

// Stops the car and, if it is to be moved, rights it while kinematic. Detachable and movable parts
// come next, then the meshes blend back, and only after that do the damageable parts recover and
// the body return to physics.
Routine VehicleDamageController::SmoothRestoreCar() {
  restoring_ = true;
  if (RB) {
    RB->SetMass(InitialMass);
    RB->SetVelocity(Vector3::zero);
    RB->SetAngularVelocity(Vector3::zero);
    if (MoveCarWhileRestoring) {
      RB->SetIsKinematic(true);
      co_await ChangeRigidbody();
    }
  }
  for (size_t i = 0; i < DetachableObjects.size(); ++i) {
    DetachableObject* part = DetachableObjects[i].get();
    if (!part) continue;
    if (part->IsDetached()) {
      co_await WaitForSeconds{0.1f};
      // Read from the list again, since the part may have been destroyed during the wait.
      if (DetachableObjects[i]) DetachableObjects[i]->RestoreObject();
    } else {
      part->RestoreObject();
    }
  }
  for (auto& m : MoveObjects) {
    if (m) m->RestoreObject();
  }

  // The blend starts from this snapshot; reading the current vertices instead would compound each
  // step. Dents added meanwhile are overwritten.
  std::vector<std::vector<Vector3>> from;
  from.reserve(DamageableMeshes.size());
  for (auto& m : DamageableMeshes) from.push_back(m.Verts);
  float t = 0.f;
  while (t < 1.f) {
    t += Time::deltaTime() * SmoothRestoreSpeed;
    float b = SmoothRestoreCurve.Evaluate(t);
    for (size_t i = 0; i < DamageableMeshes.size(); ++i) {
      auto& m = DamageableMeshes[i];
      for (size_t v = 0; v < m.Verts.size() && v < m.InitialVerts.size(); ++v) {
        m.Verts[v] = from[i][v] + (m.InitialVerts[v] - from[i][v]) * b;
      }
      // Normals are left out during the blend to keep each frame cheaper; the final upload handles
      // them.
      Upload(m, false);
    }
    if (t < 1.f) co_await NextFrame{};
  }
  // Copies the initial vertices exactly, so the result does not depend on the curve's last value
  // or on rounding.
  for (auto& m : DamageableMeshes) {
    m.Verts = m.InitialVerts;
    Upload(m, CalculateNormals);
    m.Damaged = false;
  }
  for (auto& d : DamageableObjects) {
    if (d.DamageableObject) d.DamageableObject->RestoreObject();
  }
  if (RB) RB->SetIsKinematic(false);
  restoring_ = false;
}

void VehicleDamageController::OnDestroy() {
  // The handler captures this, so it must not stay on the vehicle's event after the component is
  // destroyed.
  if (auto* vehicle = GetComponent<engine::secondpackage::VehicleController>(); vehicle && restoreId_) {
    vehicle->OnRestoreAction.Remove(restoreId_);
  }
  restoreId_ = 0;
}
