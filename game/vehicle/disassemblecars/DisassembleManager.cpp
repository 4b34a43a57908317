/*
 * Spreads an impact over a car's part slots and keeps the body material's scratches in step with
 * repairs. DisassembleCar turns the direction and strength of a hit into damage per slot, and each
 * part decides from its own health whether to loosen or come off. Other methods push the body
 * parts straight to a state, leaving the wheels alone. Slots may be empty, so each access checks
 * for a part first.
 */
#include "game/vehicle/disassemblecars/DisassembleManager.h"

#include "game/vehicle/disassemblecars/FirstCrashHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "engine/media/MeshRenderer.h"
#include "engine/vehicle/CarController.h"

namespace {
// An empty slot counts as 0, like an intact part, so the two slots of one side add up to a stage
// from 0 to 4.
int Stage(const engine::Ref<DisassemblePart>& p) {
  if (!p) return 0;
  switch (p->currState) {
    case DisassemblePart::State::sway:
      return 1;
    case DisassemblePart::State::disassembled:
      return 2;
    default:
      return 0;
  }
}
}  // namespace

void DisassembleManager::Start() {
  // The front-left wheel gets a part of its own when its slot is empty, but stays out of the slots.
  if (!parts.FL_Wheel) {
    auto* car = GetComponent<engine::CarController>();
    engine::CarWheel* fl = car ? car->FrontLeftWheelCollider.get() : nullptr;
    if (fl && !fl->GetComponent<DisassemblePart>()) {
      auto* part = fl->gameObject()->AddComponent<DisassemblePart>();
      part->_isWheel = true;
      part->part_health = 100.f;
      part->sway_step = 70.f;
      // Repair copies this back into part_health, so both must start at the same value.
      part->originalPartHealth = 100.f;
    }
  }
  SwayOnStart = false;
  chassis_ = carBody();
  // The masks have to be loaded first, because ResetScratches picks mask 0 from the list.
  LoadMasks();
  ResetScratches();
}

engine::Rigidbody* DisassembleManager::carBody() const {
  // Parts ask for the chassis when they hang their hinges; the parent search answers if Start has
  // not cached it yet.
  if (chassis_) return chassis_.get();
  return GetComponentInParent<engine::Rigidbody>(true);
}

void DisassembleManager::LoadMasks() { detailMasks = engine::Resources::LoadAll<Texture2D>("Material_Preload"); }

// Wheels are left out because they take damage through DamageWheel and are not detached. Empty
// slots come back as null, so callers must check each entry.
std::vector<DisassemblePart*> DisassembleManager::BodyParts() const {
  // Front bumper, front hood, back bumper, back hood, right door, right back door, left door, left back door.
  return {parts.frontBamper.get(), parts.frontHood.get(), parts.backBamper.get(), parts.backHood.get(),
          parts.rightDoor.get(),   parts.rightBackDoor.get(), parts.leftDoor.get(), parts.leftBackDoor.get()};
}

// Negative z hits the front, positive z the back, negative x the right side and positive x the
// left; components inside -0.1..0.1 are ignored. A diagonal hit runs two branches, so shared parts
// are damaged twice. With v = (-0.5, 0, -0.8) and m = 10, the front bumper takes 8, the back
// bumper 4 and the right door 2 and then 5, each before its random factor of 0.5 to 1.5.
void DisassembleManager::DisassembleCar(const engine::Vector3& v, float m) {
  auto body = [](const engine::Ref<DisassemblePart>& p, float d) {
    // Drawn before the null check, so an empty slot uses up a random number too and does not shift
    // the draws of the parts after it.
    float u = engine::Random::Range(0.5f, 1.5f);
    if (p) p->Disassemble(d * u);
  };
  auto wheel = [](const engine::Ref<DisassemblePart>& p, float d) {
    float u = engine::Random::Range(0.5f, 1.5f);
    if (p) p->DamageWheel(d * u);
  };
  if (v.z <= -0.1f) {
    const float f = -v.z * m;
    body(parts.frontBamper, f);
    body(parts.frontHood, f);
    body(parts.backBamper, 0.5f * f);
    body(parts.backHood, 0.5f * f);
    body(parts.rightDoor, 0.25f * f);
    body(parts.leftDoor, 0.25f * f);
    wheel(parts.FR_Wheel, f);
    wheel(parts.FL_Wheel, f);
  }
  if (v.z >= 0.1f) {
    const float r = v.z * m;
    body(parts.frontBamper, 0.5f * r);
    body(parts.frontHood, 0.5f * r);
    body(parts.backBamper, r);
    body(parts.backHood, r);
    body(parts.rightBackDoor, 0.25f * r);
    body(parts.leftBackDoor, 0.25f * r);
    wheel(parts.RR_Wheel, r);
    wheel(parts.RL_Wheel, r);
  }
  if (v.x <= -0.1f) {
    const float s = -v.x * m;
    body(parts.rightDoor, s);
    body(parts.rightBackDoor, s);
    wheel(parts.FR_Wheel, s);
    wheel(parts.RR_Wheel, s);
  }
  if (v.x >= 0.1f) {
    const float t = v.x * m;
    body(parts.leftDoor, t);
    body(parts.leftBackDoor, t);
    wheel(parts.FL_Wheel, t);
    wheel(parts.RL_Wheel, t);
  }
}

void DisassembleManager::DamageAllParts(float dmg, bool isCustomBreak) {
  for (DisassemblePart* p : BodyParts()) {
    if (!p) continue;
    // Must be set before the damage, since a hinge breaking in this call reads it to choose
    // between a push and the timed removal.
    p->IsCustomBrak = isCustomBreak;
    p->Disassemble(dmg);
  }
}

void DisassembleManager::DisassembleEverything() {
  for (DisassemblePart* p : BodyParts()) {
    // Sets the state directly, without spending part health or shattering the windows.
    if (p) p->Disassemble(DisassemblePart::State::disassembled);
  }
}

void DisassembleManager::SwayInstant() {
  // Cancels a delayed sway still waiting, so it cannot fire again after this one.
  StopCoroutine("Sway");
  for (DisassemblePart* p : BodyParts()) {
    if (p) p->Disassemble(DisassemblePart::State::sway);
  }
}

engine::Routine DisassembleManager::Sway() {
  co_await engine::WaitForSecondsRealtime{3.f};
  SwayInstant();
}

void DisassembleManager::OnCollisionEnter(const engine::Collision&) {
  // Reacts to the first collision alone; Repair leaves isCrashed set.
  if (!SwayOnFirstCrash || isCrashed) return;
  if (auto* car = GetComponent<engine::CarController>()) car->canControl = false;
  if (auto hook = FirstCrashHooks::disableControllerButtons) hook();
  isCrashed = true;
  SwayInstant();
}

void DisassembleManager::Repair() {
  ResetScratches();
  // Lists the slots itself because BodyParts leaves out the wheels, which must be repaired as
  // well.
  for (auto* slot : {&parts.backBamper, &parts.frontBamper, &parts.backHood, &parts.frontHood, &parts.rightDoor,
                     &parts.leftDoor, &parts.leftBackDoor, &parts.rightBackDoor, &parts.FL_Wheel, &parts.FR_Wheel,
                     &parts.RR_Wheel, &parts.RL_Wheel}) {
    if (*slot) (*slot)->Repair();
  }
}

void DisassembleManager::ShowDisassembleParts(bool show) {
  for (DisassemblePart* p : BodyParts()) {
    if (p) p->gameObject()->SetActive(show);
  }
}

int DisassembleManager::GetFrontStage() const { return Stage(parts.frontBamper) + Stage(parts.frontHood); }
int DisassembleManager::GetBackStage() const { return Stage(parts.backBamper) + Stage(parts.backHood); }
int DisassembleManager::GetLeftStage() const { return Stage(parts.leftDoor) + Stage(parts.leftBackDoor); }
int DisassembleManager::GetRightStage() const { return Stage(parts.rightDoor) + Stage(parts.rightBackDoor); }

void DisassembleManager::SetMask(size_t index) {
  // An index past the loaded masks keeps the current mask. The three steps use 3, 6 and 9, so the
  // last needs at least 10 masks.
  if (!BodyProgDamageMaterial || index >= detailMasks.size() || !detailMasks[index]) return;
  // The mask is handed over by name, and which one an index means depends on the order LoadAll
  // returns them in.
  BodyProgDamageMaterial->SetTexture("_DetailMask", detailMasks[index]->name());
}

void DisassembleManager::SetScratchesStep1() { SetMask(3); }
void DisassembleManager::SetScratchesStep2() { SetMask(6); }
void DisassembleManager::SetScratchesStep3() { SetMask(9); }

void DisassembleManager::SetScratches(float val) {
  if (BodyProgDamageMaterial) BodyProgDamageMaterial->SetFloat("_ScratchAmount", val);
}

void DisassembleManager::ResetScratches() {
  if (!BodyProgDamageMaterial) {
    engine::Debug::Log("no mat");
    return;
  }
  if (!detailMasks.empty()) SetMask(0);
  BodyProgDamageMaterial->SetFloat("_ScratchAmount", 0.f);
}

void DisassembleManager::SetSkin(const std::string& tex, engine::Color col) {
  if (!BodyProgDamageMaterial) return;
  BodyProgDamageMaterial->SetTexture("_MainTex", tex);
  BodyProgDamageMaterial->SetColor("_ColorPaint", col);
}

void DisassembleManager::ResetGarage() {
  LoadMasks();
  ResetScratches();
}
