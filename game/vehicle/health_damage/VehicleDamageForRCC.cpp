/*
 * Measures each impact reported by the car's controller, turns a strong enough one into score,
 * shake and hit-point damage, and then dents meshes, colliders and nodes around the contact point.
 * Enabling the component snapshots the undamaged shapes, and both denting and repair work against
 * those snapshots, matched to the public lists by index. Disabling puts the shapes back, so the
 * next enable snapshots an undented car. Repair moves mesh vertices back over several frames, and
 * nodes and colliders return in one step once the meshes are done.
 */
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/appflow/CameraShake.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/RoundHooks.h"
#include "game/vehicle/health_damage/CarImpactSource.h"

using engine::Vector3;

namespace {

// An angle in degrees mapped into (-180, 180].
float Signed(float deg) { return deg > 180.f ? deg - 360.f : deg; }

// Keeps the body's centre of mass where it was while its shape is rebuilt.
struct KeepCenterOfMass {
  // Works by scope: the centre is read here and written back when the object dies, so it must be a
  // named local declared before the shape changes. A null body makes both ends do nothing.
  explicit KeepCenterOfMass(engine::Rigidbody* b) : body(b), com(b ? b->centerOfMass() : Vector3::zero) {}
  ~KeepCenterOfMass() {
    if (body) body->SetCenterOfMass(com);
  }
  engine::Rigidbody* body;
  Vector3 com;
};

}  // namespace

// Null when there is no controller or it does not report impacts, so callers check the result. It
// reads m_vehicle, which OnEnable must therefore fill before subscribing.
CarImpactSource* VehicleDamageForRCC::impactSource() const { return dynamic_cast<CarImpactSource*>(m_vehicle.get()); }

void VehicleDamageForRCC::Start() {
  _scoreCounter = GetComponent<CrashScoreCounter>();
  _CarHealth = GetComponent<CarHealth>();
  // Replaces whatever rate was set on the field before Start; a different rate has to be assigned
  // afterwards.
  vertexRepairRate = 0.5f;
}

void VehicleDamageForRCC::OnEnable() {
  m_vehicle = GetComponent<engine::CarController>();
  if (CarImpactSource* src = impactSource()) impactHandler_ = src->ImpactEvent().Add([this] { ProcessImpact(); });

  m_originalMeshes.clear();
  for (auto& mf : meshes) {
    auto mesh = mf ? mf->mesh() : nullptr;
    // A missing mesh still gets an empty entry to keep the indices aligned. Its size then differs
    // from a real mesh's, so denting and restoring skip it.
    m_originalMeshes.push_back(mesh ? mesh->vertices : std::vector<Vector3>{});
  }
  SnapshotColliders();
  m_originalNodePositions.clear();
  m_originalNodeRotations.clear();
  for (auto& n : nodes) {
    m_originalNodePositions.push_back(n ? n->localPosition() : Vector3::zero);
    m_originalNodeRotations.push_back(n ? n->localRotation() : engine::Quaternion::identity);
  }
  m_repairing = false;
  ClearDamage();
}

void VehicleDamageForRCC::OnDisable() {
  if (impactHandler_ != 0) {
    if (CarImpactSource* src = impactSource()) src->ImpactEvent().Remove(impactHandler_);
    impactHandler_ = 0;
  }
  RestoreMeshes();
  RestoreNodes();
  RestoreColliders();
  m_repairing = false;
  ClearDamage();
}

void VehicleDamageForRCC::SnapshotColliders() {
  m_originalColliders.clear();
  for (auto& c : colliders) {
    auto mesh = c ? c->sharedMesh() : nullptr;
    m_originalColliders.push_back(mesh ? mesh->vertices : std::vector<Vector3>{});
  }
}

void VehicleDamageForRCC::AddColliders(const std::vector<engine::MeshCollider*>& newColliders) {
  // Replaces the list rather than extending it, and the shapes the colliders have now become their
  // originals.
  colliders.assign(newColliders.begin(), newColliders.end());
  SnapshotColliders();
}

void VehicleDamageForRCC::ClearDamage() {
  m_meshDamage = 0.f;
  m_colliderDamage = 0.f;
  m_nodeDamage = 0.f;
}

void VehicleDamageForRCC::ProcessImpact() {
  CarImpactSource* src = impactSource();
  engine::CarController* car = m_vehicle.get();
  if (!src || !car) return;
  Vector3 v = src->SumImpactVelocity();
  // The summed velocity is in the car's axes and is turned to world axes here. At multiplier 1, a
  // speed of 20 gives a length of 20 * 0.02 = 0.4.
  Vector3 c = v.sqrMagnitude() > minVelocity * minVelocity
                  ? car->transform()->TransformDirection(v) * multiplier * 0.02f
                  : Vector3::zero;
  const float a = c.sqrMagnitude();
  // At multiplier 1 this is the stricter gate: speed 15 gives 0.3 squared = 0.09 and is dropped,
  // while speed 20 gives 0.16 and counts.
  if (a <= 0.1f) return;
  const float s = car->speed;

  // Looked up again while missing, so a counter added after Start is still found.
  if (!_scoreCounter) _scoreCounter = GetComponent<CrashScoreCounter>();
  if (_scoreCounter) _scoreCounter->CrashScore(s * 0.5f);
  if (CompareTag("Player")) {
    if (CameraShake* shake = CameraShake::Instance()) shake->ShakeCamera(s * 0.001f, 0.5f);
  }
  DamageHitPoints(a, s);

  Dent(transform()->TransformPoint(src->SumImpactPosition()), c);
  // World vertical part only: at multiplier 1 it takes more than 25 units of vertical speed to
  // damage all the parts.
  if (std::fabs(c.y) > 0.5f) {
    if (auto* dm = GetComponent<DisassembleManager>()) dm->DamageAllParts(15.f, false);
  }
}

// Takes the squared scaled impact and this car's speed. In a two-car crash this handler damages
// both cars, moving a share k, the speed difference over the higher speed, from the faster car to
// the slower one.
void VehicleDamageForRCC::DamageHitPoints(float a, float s) {
  CarImpactSource* src = impactSource();
  engine::CarController* other = src ? src->OtherCarImpact() : nullptr;
  if (!other) {
    // Without another car, a computer car takes 30% of the damage, and one hit is capped at 50.
    if (_CarHealth) _CarHealth->DamageCar(std::min(a * (CompareTag("Player") ? 1.f : 0.3f), 50.f), nullptr, true);
    return;
  }
  const float so = other->speed, st = s;
  float dt, dOther;
  if (so >= st) {
    const float k = so > 0.f ? (so - st) / so : 0.f;
    dt = a + k;
    dOther = a - k;
  } else {
    // For a = 0.5 with this car at 20 and the other at 10, k = 0.5: this car takes 0 and the other
    // takes 1.
    const float k = st > 0.f ? (st - so) / st : 0.f;
    dt = a - k;
    dOther = a + k;
  }
  dt = std::max(dt, 0.f);
  dOther = std::max(dOther, 0.f);
  // Two computer cars hurt each other at a fifth of the strength; a crash involving the player
  // keeps full damage.
  if (!CompareTag("Player") && !other->CompareTag("Player")) {
    dt *= 0.2f;
    dOther *= 0.2f;
  }
  engine::CarController* myAttacker = nullptr;
  engine::CarController* otherAttacker = nullptr;
  if (OnlineMatch::IsMultiplayer()) {
    myAttacker = other;
    otherAttacker = m_vehicle.get();
    // Online, even a share that came out as 0 costs something: (0 + 1) * 3 = 3. Attackers are
    // passed only in this mode.
    dt = (dt < 0.1f ? dt + 1.f : dt) * 3.f;
    dOther = (dOther < 0.1f ? dOther + 1.f : dOther) * 3.f;
  }
  if (_CarHealth) _CarHealth->DamageCar(dt, myAttacker, true);
  if (auto* otherHealth = other->GetComponent<CarHealth>()) otherHealth->DamageCar(dOther, otherAttacker, true);
}

void VehicleDamageForRCC::Dent(const Vector3& worldPoint, const Vector3& velocity) {
  for (size_t i = 0; i < meshes.size() && i < m_originalMeshes.size(); ++i) {
    engine::MeshFilter* mf = meshes[i].get();
    if (!mf) continue;
    auto mesh = mf->mesh();
    if (mesh) m_meshDamage += DeformMesh(*mesh, m_originalMeshes[i], mf->transform(), worldPoint, velocity);
  }
  m_colliderDamage = DeformColliders(worldPoint, velocity);
  for (size_t i = 0; i < nodes.size() && i < m_originalNodePositions.size(); ++i) {
    // Nodes get half the push that meshes and colliders get.
    if (nodes[i]) m_nodeDamage += DeformNode(nodes[i].get(), m_originalNodePositions[i], worldPoint, velocity * 0.5f);
  }
}

// The offset is added in world axes, not rotated with the car. This path skips the velocity gates
// and touches no hit points, score or shake.
void VehicleDamageForRCC::DamageByParameters(Vector3 impactVelocity, float /*speed*/, Vector3 contactPoint) {
  Dent(transform()->position() + contactPoint, impactVelocity);
  if (std::fabs(impactVelocity.y) > 0.5f) {
    if (auto* dm = GetComponent<DisassembleManager>()) dm->DamageAllParts(15.f, true);
  }
}

float VehicleDamageForRCC::DeformMesh(engine::Mesh& mesh, const std::vector<Vector3>& original, engine::Transform* local,
                                      const Vector3& point, const Vector3& velocity) {
  m_moved.clear();
  // m_moved is cleared before this exit, so a caller reading it after a size mismatch sees no
  // moved vertices instead of the previous mesh's.
  if (mesh.vertices.size() != original.size()) return 0.f;
  float d = DentVertices(mesh.vertices, original, local->InverseTransformPoint(point),
                         local->InverseTransformDirection(velocity), Settings(), &m_moved);
  if (m_moved.empty()) return d;
  mesh.RecalculateNormals(m_moved);
  mesh.RecalculateBounds();
  return d;
}

float VehicleDamageForRCC::DeformColliders(const Vector3& point, const Vector3& velocity) {
  if (colliders.empty()) return 0.f;
  KeepCenterOfMass keep(m_vehicle ? m_vehicle->rigid.get() : GetComponent<engine::Rigidbody>());
  float sum = 0.f;
  for (size_t i = 0; i < colliders.size() && i < m_originalColliders.size(); ++i) {
    engine::MeshCollider* col = colliders[i].get();
    if (!col || !col->sharedMesh()) continue;
    std::shared_ptr<engine::Mesh> mesh = col->sharedMesh();
    sum += DeformMesh(*mesh, m_originalColliders[i], col->transform(), point, velocity);
    // Must directly follow its DeformMesh call, because the next one overwrites m_moved.
    col->RefitVertices(m_moved);  // the hull's points that moved, in place
  }
  return sum;
}

float VehicleDamageForRCC::DeformNode(engine::Transform* node, const Vector3& originalLocal, const Vector3& point,
                                      const Vector3& velocity) const {
  const float q = (point - node->position()).sqrMagnitude();
  // Falloff from 1 at the contact point to 0 at damageRadius: with radius 1, a node 0.25 away gets
  // 0.75 of the push.
  const float r = (damageRadius - std::sqrt(q)) / damageRadius;
  float result = 0.f;
  if (q < damageRadius * damageRadius) {
    const Vector3 before = node->position();
    node->SetPosition(before + velocity * r + engine::Random::onUnitSphere() * maxVertexFracture);
    const Vector3 off = node->localPosition() - originalLocal;
    // The limit is measured from the original local position, so repeated hits cannot carry a node
    // further than maxDisplacement from it.
    if (off.sqrMagnitude() > maxDisplacement * maxDisplacement) {
      const float len = off.magnitude();
      node->SetLocalPosition(originalLocal + (len > 0.00001f ? off / len : Vector3::zero) * maxDisplacement);
    }
    result = (node->position() - before).magnitude();
  }
  if (q < nodeDamageRadius * nodeDamageRadius) {
    const Vector3 e = node->localEulerAngles();
    // Signed angles keep small negative tilts small: 350 becomes -10 before the random turn is
    // added.
    const Vector3 angles{Signed(e.x), Signed(e.y), Signed(e.z)};
    Vector3 add = engine::Random::onUnitSphere() * (r * nodeRotationRate);
    add = {std::clamp(add.x, -maxNodeRotation, maxNodeRotation), std::clamp(add.y, -maxNodeRotation, maxNodeRotation),
           std::clamp(add.z, -maxNodeRotation, maxNodeRotation)};
    node->SetLocalEulerAngles(angles + add);
    // Turning counts towards the damage figure in units of 45 degrees, so a 9 degree turn adds
    // 0.2.
    result += add.magnitude() / 45.f;
  }
  return result;
}

void VehicleDamageForRCC::RestoreMeshes() {
  for (size_t i = 0; i < meshes.size() && i < m_originalMeshes.size(); ++i) {
    engine::MeshFilter* mf = meshes[i].get();
    auto mesh = mf ? mf->mesh() : nullptr;
    if (!mesh || mesh->vertices.size() != m_originalMeshes[i].size()) continue;
    std::copy(m_originalMeshes[i].begin(), m_originalMeshes[i].end(), mesh->vertices.begin());
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
  }
}

void VehicleDamageForRCC::RestoreNodes() {
  for (size_t i = 0; i < nodes.size() && i < m_originalNodePositions.size(); ++i) {
    if (!nodes[i]) continue;
    nodes[i]->SetLocalPosition(m_originalNodePositions[i]);
    nodes[i]->SetLocalRotation(m_originalNodeRotations[i]);
  }
}

void VehicleDamageForRCC::RestoreColliders() {
  if (colliders.empty()) return;
  KeepCenterOfMass keep(m_vehicle ? m_vehicle->rigid.get() : GetComponent<engine::Rigidbody>());
  for (size_t i = 0; i < colliders.size() && i < m_originalColliders.size(); ++i) {
    engine::MeshCollider* col = colliders[i].get();
    if (!col || !col->sharedMesh()) continue;
    std::shared_ptr<engine::Mesh> mesh = col->sharedMesh();
    if (mesh->vertices.size() != m_originalColliders[i].size()) continue;
    std::copy(m_originalColliders[i].begin(), m_originalColliders[i].end(), mesh->vertices.begin());
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    // The whole shape changed, so the mesh is assigned again instead of refitting only moved
    // points as a dent does.
    col->SetSharedMesh(std::move(mesh));
  }
}

// Repair() and the key only raise the flag; the work happens here each frame until every usable
// mesh reports that it is finished. Meshes that are missing or changed size do not hold it up.
void VehicleDamageForRCC::Update() {
  if (enableRepairKey && engine::Input::GetKeyDown(repairKey)) m_repairing = true;
  if (!m_repairing) return;
  const float step = vertexRepairRate * engine::Time::deltaTime();
  bool all = true;
  for (size_t i = 0; i < meshes.size() && i < m_originalMeshes.size(); ++i) {
    engine::MeshFilter* mf = meshes[i].get();
    auto mesh = mf ? mf->mesh() : nullptr;
    if (!mesh || mesh->vertices.size() != m_originalMeshes[i].size()) continue;
    if (!RepairVertices(mesh->vertices, m_originalMeshes[i], step)) all = false;
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
  }
  if (all) {
    m_repairing = false;
    ClearDamage();
    RestoreNodes();
    RestoreColliders();
  }
}
