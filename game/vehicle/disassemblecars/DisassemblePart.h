/*
 * Declares what one detachable car part remembers between hits and the calls that change it.
 * Damage enters as an amount or as a target State through the two Disassemble overloads, or
 * through DamageWheel. Three of the private steps are coroutines, so work they begin can go on
 * over later frames. A new part starts assembled, with part_health equal to originalPartHealth.
 */
#pragma once
// A bumper, hood, door or wheel that takes damage of its own: it sways on a hinge, then falls off and
// vanishes (or is blown away); a wheel tilts, then drops to its hub. Repair puts it back.
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarWheel.h"

// Forward declarations are enough here, since the header holds both classes only through
// engine::Ref.
class DisassembleManager;
class CrashWindow;

class DisassemblePart : public engine::Component {
 public:
  // The numbers don't follow the order of damage: a part goes from assembled (1) through sway (2)
  // to disassembled (0), so comparing them with < doesn't tell which state is worse.
  enum class State { disassembled = 0, assembled = 1, sway = 2 };

  float part_health = 25.f;
  float originalPartHealth = 25.f;
  float sway_step = 20.f;
  engine::Ref<DisassembleManager> _disassembleManager;
  engine::Ref<engine::Transform> CarPartsParent;
  engine::Vector3 origPosition;
  engine::Quaternion origRotation = engine::Quaternion::identity;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Collider> _collider;
  bool useJoint = false;
  bool useAuto = true;
  engine::Vector3 Anchor, ConnedAnchor, Axis;
  float MinLimit = 0.f, MaxLimit = 0.f;
  // Infinity means no finite force reaches the limit, so a part needs a finite value here to have
  // a hinge that force can break.
  float BreakForce = std::numeric_limits<float>::infinity();
  bool useColliderOnSway = false;
  engine::Ref<engine::HingeJoint> hj;
  std::vector<engine::Ref<CrashWindow>> connectedWindows;
  std::vector<engine::Ref<engine::GameObject>> connectedLights;
  bool _isWheel = false;
  engine::Ref<engine::CarWheel> _wheelCollider;
  float _originalWheelRadius = 0.f;
  State currState = State::assembled;
  bool IsCustomBrak = false;

  void Disassemble(float damage);
  void Disassemble(State state);
  void DamageWheel(float damage);
  void Repair();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "DisassemblePart"; }

 private:
  void ToSway();
  void ToDisassembled();
  void FallOff();
  void JointBroken();
  void AddHinge();
  void SetSwayLimits();
  void EnableCollider(bool on);
  engine::Rigidbody* EnsureBody(float mass);
  void SetWindows(bool on);
  void SetLights(bool on);
  engine::Routine JointRoutine();
  engine::Routine InterpolateNextStep();
  engine::Routine Vanish();
  int brokenHandler_ = 0;
};
