#pragma once
// The one dynamics world of the loaded scenes, over Bullet. Engine-internal: components register here
// and the loop's fixed step drives it. Game code uses Rigidbody, the colliders and Physics.
#include "engine/core/RuntimeEpoch.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class MeshCollider;
class Rigidbody;
class Joint;
class WheelCollider;

namespace detail {
inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
}  // namespace detail

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  ~PhysicsWorld();

  // One step of `dt`: sync poses in, step Bullet once, write poses out, report contacts.
  void Step(float dt);
  // Applies pending structure changes and pose changes; queries call it first.
  void Sync();
  // Applies pending structure changes only.
  void Flush();
  btDiscreteDynamicsWorld& bt() { return *world_; }
  long stepCount() const { return steps_; }

  // Which collider a Bullet object (and compound child index) stands for.
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
  static Rigidbody* BodyOf(const btCollisionObject* o);
  static int LayerOf(const btCollisionObject* o);
  // Whether the pair may touch: layer matrix, triggers, static pairs, same body.
  static bool Allowed(const btCollisionObject* a, const btCollisionObject* b);

  // Registration, called by the components.
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void MarkDirty(Collider* c);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);
  void MarkDirty(Rigidbody* b);
  void AddJoint(Joint* j);
  void RemoveJoint(Joint* j);
  void MarkDirty(Joint* j);
  void AddWheel(WheelCollider* w);
  void RemoveWheel(WheelCollider* w);
  const std::vector<WheelCollider*>& wheels() const { return wheels_; }

  // Ray query over the world. Boxes (alone or in compounds) are hit exactly; Bullet's convex ray casts
  // drop or misplace hits on long boxes such as floors. A ray starting inside a box does not hit it.
  void RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb);

  // Moves the listed points of a mesh collider's hull to its mesh's vertices, in place; false when the
  // shape has to be rebuilt instead.
  bool RefitHull(MeshCollider& c, std::span<const int> moved);

  // The same ray query against the given objects only (found by a broadphase query of the caller).
  static void RayTestAmong(const btVector3& from, const btVector3& to, const std::vector<const btCollisionObject*>& objects,
                    btCollisionWorld::RayResultCallback& cb);
  // Pose of a dynamic body set from its object's transform now, without a sync of the whole world (the
  // step syncs everything else).
  void SyncBody(Rigidbody* b);

  // Pose of a collider's shape (its transform with the centre applied).
  static btTransform ShapePose(const Collider& c);

 private:
  PhysicsWorld();
  void Hook();
  void ResolveCollider(Collider* c);
  void DetachCollider(Collider* c);
  void RebuildBody(Rigidbody* b);
  void RemoveConstraint(Joint* j);
  void BuildJoint(Joint* j);
  void SyncIn(float dt);
  // A dynamic body's pose from its object's transform, when that moved since the last sync.
  void SyncPose(Rigidbody* b);
  void SyncOut();
  void Collect();
  void Report();
  void UpdateWheels(btScalar dt);
  // Sorts the wheels into groups by body unless the groups of the last step still hold.
  void GroupWheels();
  bool GroupsCurrent() const;
  void ResetIfEmpty();
  static void TickCallback(btDynamicsWorld* world, btScalar dt);

  class Dispatcher;
  class WheelAction;
  struct Filter;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<WheelAction> wheelAction_;
  void Create();

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<WheelCollider*> wheels_;
  bool dirty_ = false;
  RuntimeEpoch epoch_;
  long steps_ = 0;
  float dt_ = 0.02f;

  // Contacts of the last step, grouped by collider pair.
  struct RawPoint {
    int pair;
    Vector3 point, normal;  // normal toward the pair's first collider
    float separation, impulse;
  };
  struct Pair {
    std::uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
    int first = 0, count = 0;
  };
  struct Touch {
    std::uint64_t key;
    Ref<Collider> a, b;
    bool trigger;
  };
  std::vector<RawPoint> raw_;
  std::vector<RawPoint> sorted_;
  std::vector<Pair> pairs_;
  std::unordered_map<std::uint64_t, int> pairIndex_;
  std::vector<Touch> touching_;  // pairs touching after the previous report
  std::vector<Touch> nextTouching_;
  std::vector<Touch> previous_;
  std::vector<char> seen_, entering_;
  std::unordered_map<std::uint64_t, int> prevIndex_;
  std::vector<ContactPoint> points_;
  std::vector<Ref<Joint>> brokenJoints_;
  // Wheels by body, as last grouped (groupedWheels_ is the wheel list they were made from), and scratch
  // of the wheel update.
  std::vector<WheelCollider*> groupedWheels_;
  std::vector<Rigidbody*> groupBodies_;
  std::vector<int> groupOf_, groupStart_, groupFill_, groupGrounded_;
  std::vector<WheelCollider*> members_;
  std::vector<const btCollisionObject*> candidates_;
};

}  // namespace engine
