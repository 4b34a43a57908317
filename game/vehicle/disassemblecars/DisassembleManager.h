#pragma once
// Break-up of one car: twelve part slots damaged by the direction of an impact, the body material's
// scratch stages and paint, and the repair of everything.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"
#include "engine/media/Material.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/disassemblecars/DetailMask.h"
#include "game/vehicle/disassemblecars/DisassemblePart.h"

class DisassembleManager : public engine::Component {
 public:
  struct DisassembleParts {
    engine::Ref<DisassemblePart> backBamper, frontBamper, frontHood, backHood, rightDoor, leftDoor, leftBackDoor,
        rightBackDoor, FR_Wheel, FL_Wheel, RR_Wheel, RL_Wheel;
  };

  DisassembleParts parts;
  bool SwayOnStart = false;
  bool SwayOnFirstCrash = false;
  bool isCrashed = false;
  std::shared_ptr<engine::Material> BodyProgDamageMaterial;
  std::vector<std::shared_ptr<Texture2D>> detailMasks;

  void DisassembleCar(const engine::Vector3& collisionVector, float magnitude);
  void DamageAllParts(float dmg, bool isCustomBreak);
  void DisassembleEverything();
  void SwayInstant();
  // After 3 s of real time, SwayInstant; started by name so it can be stopped by name.
  engine::Routine Sway();
  void Repair();
  void ShowDisassembleParts(bool show);
  int GetFrontStage() const;
  int GetBackStage() const;
  int GetLeftStage() const;
  int GetRightStage() const;
  void SetScratchesStep1();
  void SetScratchesStep2();
  void SetScratchesStep3();
  void SetScratches(float val);
  void ResetScratches();
  void SetSkin(const std::string& tex, engine::Color col);
  std::shared_ptr<engine::Material> GetMat() const { return BodyProgDamageMaterial; }
  void ResetGarage();
  // The chassis: the object carrying the car's rigid body, on which the hinges hang.
  engine::Rigidbody* carBody() const;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "DisassembleManager"; }

 private:
  void LoadMasks();
  void SetMask(size_t index);
  std::vector<DisassemblePart*> BodyParts() const;
  engine::Ref<engine::Rigidbody> chassis_;
};
