/*
 * Takes one car part through assembled, swaying and disassembled, and back again on repair. A body
 * part with a hinge is held rigid while intact, swings within limits when loosened, and is
 * detached when its health runs out; one without a hinge comes off at the first stage. Detached
 * parts normally return hidden to their saved place after a delay, ready for Repair. Wheels follow
 * the same states but stay on the car, changing their camber, model and radius instead.
 */
#include "game/vehicle/disassemblecars/DisassemblePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/vehicle/disassemblecars/CrashWindow.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"

namespace {
constexpr int kLooseLayer = 15;
constexpr int kRepairedLayer = 8;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}  // namespace

void DisassemblePart::Awake() {
  // Replaces a value set earlier, so a swaying hinge does not snap under load unless BreakForce is
  // changed after this.
  BreakForce = kInfinity;
  _disassembleManager = GetComponentInParent<DisassembleManager>(true);
  currState = State::assembled;
  if (_isWheel) {
    // Both values double, which keeps the sway point at the same share of health: 100 and 70
    // become 200 and 140. _isWheel must already be set here for this to apply.
    part_health *= 2.f;
    sway_step *= 2.f;
  }
  originalPartHealth = part_health;
}

void DisassemblePart::Start() {
  if (_isWheel) {
    _wheelCollider = GetComponent<engine::CarWheel>();
    if (_wheelCollider && _wheelCollider->wheelCollider()) _originalWheelRadius = _wheelCollider->wheelCollider()->radius;
    return;
  }
  // The home pose that Vanish and Repair return to, so it has to be taken while the part still
  // sits on the car.
  CarPartsParent = transform()->parent();
  origPosition = transform()->localPosition();
  origRotation = transform()->localRotation();
  StartCoroutine(JointRoutine());
}

engine::Routine DisassemblePart::JointRoutine() {
  // Until this wait is over the part has no _collider, hinge or body from here, which is why the
  // other methods check for them.
  co_await engine::WaitForSecondsRealtime{0.15f};
  engine::Collider* c = GetComponent<engine::Collider>();
  if (!c) c = gameObject()->AddComponent<engine::BoxCollider>();
  _collider = c;
  // The collider stays off while the part is fixed to the car and comes on when the part swings or
  // falls.
  EnableCollider(false);
  AddHinge();
}

void DisassemblePart::AddHinge() {
  if (!useJoint) return;
  engine::HingeJoint* h = gameObject()->AddComponent<engine::HingeJoint>();
  hj = h;
  h->SetAutoConfigureConnectedAnchor(useAuto);
  engine::Rigidbody* car = _disassembleManager ? _disassembleManager->carBody() : nullptr;
  h->SetConnectedBody(car);
  h->SetConnectedAnchor(ConnedAnchor);
  h->SetAnchor(Anchor);
  // A hinge needs a direction; an unset axis would give the solver nothing to turn about.
  h->SetAxis(Axis.sqrMagnitude() > 0.f ? Axis : engine::Vector3::right);
  h->SetUseLimits(true);
  // Zero limits hold the part still until SetSwayLimits opens them.
  h->SetLimits({0.f, 0.f, 0.f, 0.f});
  h->SetBreakForce(kInfinity);
  h->connectedMassScale = 0.f;
  h->enablePreprocessing = false;
  // The handler is kept so ToDisassembled can remove it before destroying the hinge itself.
  brokenHandler_ = h->broken.Add([this](engine::Joint&) { JointBroken(); });
  // A joint added to a switched-off object brings no body of its own until the object wakes.
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (!body) body = gameObject()->AddComponent<engine::Rigidbody>();
  rb = body;
  body->SetMass(1.f);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
  body->SetInterpolation(engine::RigidbodyInterpolation::None);
  StartCoroutine(InterpolateNextStep());
}

engine::Routine DisassemblePart::InterpolateNextStep() {
  co_await engine::WaitForFixedUpdate{};
  if (rb) rb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
}

void DisassemblePart::EnableCollider(bool on) {
  if (_collider) _collider->SetEnabled(on);
}

engine::Rigidbody* DisassemblePart::EnsureBody(float mass) {
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (!body) {
    body = gameObject()->AddComponent<engine::Rigidbody>();
    // The mass applies to a newly added body; one that already exists keeps its own.
    body->SetMass(mass);
  }
  rb = body;
  return body;
}

void DisassemblePart::SetWindows(bool on) {
  for (auto& w : connectedWindows) {
    if (!w) continue;
    if (on) {
      w->TurnOn();
    } else {
      w->TurnOff();
    }
  }
}

void DisassemblePart::SetLights(bool on) {
  for (auto& l : connectedLights) {
    if (l) l->SetActive(on);
  }
}

void DisassemblePart::SetSwayLimits() {
  if (!hj) return;
  hj->SetLimits({MinLimit, MaxLimit, 0.5f, 0.5f});
  hj->SetBreakForce(BreakForce);
}

// Spends health and picks the state from what is left. With health 100 and sway_step 70, a hit of
// 40 leaves 60 and loosens the part, and another 60 leaves 0 and takes it off. The connected
// windows shatter even if the state does not change.
void DisassemblePart::Disassemble(float damage) {
  if (currState == State::disassembled) return;
  part_health -= damage;
  for (auto& w : connectedWindows) {
    if (w) w->SetCrashedMaterial();
  }
  if (part_health <= 0.f) {
    Disassemble(State::disassembled);
  } else if (part_health <= sway_step) {
    Disassemble(State::sway);
  }
}

void DisassemblePart::Disassemble(State state) {
  if (state == State::sway) ToSway();
  if (state == State::disassembled) ToDisassembled();
}

void DisassemblePart::ToSway() {
  if (currState == State::sway) return;
  currState = State::sway;
  SetWindows(false);
  SetLights(false);
  if (useJoint) {
    if (useColliderOnSway) EnableCollider(true);
    SetSwayLimits();
    return;
  }
  // Without a hinge there is nothing to swing on, so the part skips swaying and drops at once.
  gameObject()->SetLayer(kLooseLayer);
  currState = State::disassembled;
  engine::Rigidbody* body = EnsureBody(500.f);
  body->SetAngularDrag(5.f);
  body->SetDrag(5.f);
  FallOff();
}

void DisassemblePart::ToDisassembled() {
  if (currState == State::disassembled) return;
  if (currState == State::assembled) {
    // Passing through sway first switches off the windows and lights, so a single heavy hit has
    // the same effects as two lighter ones.
    ToSway();
    if (!useJoint) return;  // a part without a hinge has already come off
  }
  gameObject()->SetLayer(kLooseLayer);
  currState = State::disassembled;
  SetWindows(false);
  if (useJoint) {
    if (useColliderOnSway) EnableCollider(true);
    SetSwayLimits();
    if (hj) {
      // JointBroken is called directly below; leaving the handler in place could run it a second
      // time when the hinge goes.
      hj->broken.Remove(brokenHandler_);
      engine::Destroy(hj.get());
      hj = nullptr;
    }
    JointBroken();
    return;
  }
  EnsureBody(50.f);
  FallOff();
}

void DisassemblePart::FallOff() {
  EnableCollider(true);
  // Keeps the world pose, so the part falls from where it was on the car.
  transform()->SetParent(nullptr, true);
  StopCoroutine("Vanish");
  StartCoroutine("Vanish", Vanish());
}

void DisassemblePart::JointBroken() {
  currState = State::disassembled;
  hj = nullptr;
  EnableCollider(true);
  transform()->SetParent(nullptr, true);
  // A custom break pushes the part away from the manager's position and starts no timer, so it
  // stays in the world until repaired.
  if (IsCustomBrak) {
    if (rb && _disassembleManager) rb->AddExplosionForce(150.f, _disassembleManager->transform()->position(), 20.f);
    return;
  }
  StopCoroutine("Vanish");
  StartCoroutine("Vanish", Vanish());
}

engine::Routine DisassemblePart::Vanish() {
  co_await engine::WaitForSeconds{10.f};
  transform()->SetParent(CarPartsParent.get(), false);
  transform()->SetLocalPosition(origPosition);
  transform()->SetLocalRotation(origRotation);
  // The body goes along with the hinge, and AddHinge adds a fresh one when the part is repaired.
  if (rb) engine::Destroy(rb.get());
  rb = nullptr;
  gameObject()->SetActive(false);
}

void DisassemblePart::DamageWheel(float damage) {
  if (currState == State::disassembled) return;
  // Covers damage arriving before Start has looked the wheel up.
  if (!_wheelCollider) _wheelCollider = GetComponent<engine::CarWheel>();
  part_health -= damage;
  engine::CarWheel* wheel = _wheelCollider.get();
  if (part_health <= 0.f) {
    currState = State::disassembled;
    if (wheel) {
      if (wheel->wheelModel) wheel->wheelModel->gameObject()->SetActive(false);
      // The wheel stays in place with a tiny radius, so that corner of the car drops; Repair
      // restores the radius saved in Start.
      if (wheel->wheelCollider()) wheel->wheelCollider()->radius = 0.02f;
    }
  } else if (currState != State::sway && part_health <= sway_step) {
    currState = State::sway;
    if (wheel) {
      wheel->DamageCamber = engine::Random::Range(-15.f, 15.f);
      wheel->Damaged = true;
    }
  }
}

void DisassemblePart::Repair() {
  // A pending Vanish would otherwise hide the part again after it was repaired.
  StopAllCoroutines();
  gameObject()->SetLayer(kRepairedLayer);
  part_health = originalPartHealth;
  if (_isWheel) {
    if (engine::CarWheel* wheel = _wheelCollider.get()) {
      if (wheel->wheelModel) wheel->wheelModel->gameObject()->SetActive(true);
      if (wheel->wheelCollider()) wheel->wheelCollider()->radius = _originalWheelRadius;
      wheel->Damaged = false;
    }
    currState = State::assembled;
    return;
  }
  transform()->SetParent(CarPartsParent.get(), false);
  transform()->SetLocalPosition(origPosition);
  transform()->SetLocalRotation(origRotation);
  EnableCollider(false);
  gameObject()->SetActive(true);
  if (useJoint) {
    // Looks at the state from before the repair, so currState may be reset no earlier than the
    // end: a swaying part has its old hinge locked again, a detached one needs a new hinge.
    if (currState == State::sway && hj) {
      hj->SetLimits({0.f, 0.f, 0.f, 0.f});
      hj->SetBreakForce(kInfinity);
    } else if (currState == State::disassembled) {
      AddHinge();
    }
  } else if (rb) {
    engine::Destroy(rb.get());
    rb = nullptr;
  }
  for (auto& w : connectedWindows) {
    if (!w) continue;
    w->TurnOn();
    w->SetNormalMaterial();
  }
  SetLights(true);
  currState = State::assembled;
}
