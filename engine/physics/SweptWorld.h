#pragma once
// The dynamics world with continuous collision for compound bodies. Bullet sweeps only bodies whose
// whole shape is convex, and ours are always compounds; so after each integration a body with a swept
// radius set sweeps its convex children along its step and stops where it would first go into a static
// body or another swept body it was not yet touching.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class SweptWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void integrateTransforms(btScalar timeStep) override;

 private:
  // Moves `body` back from `end` so that it stops where its sweep from `start` first meets a surface.
  void Clamp(btRigidBody& body, const btTransform& start, const btTransform& end);
  std::vector<btTransform> starts_;
};

}  // namespace engine
