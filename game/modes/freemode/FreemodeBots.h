#pragma once
// The computer cars of the free-mode and garage scenes, each acting on the cars placed below it (told
// apart by their object names, which are the profile's car names): roaming bots with one chasing the
// player for two minutes at a time, indestructible city traffic, the parked exploding target, a single
// bot, and the older checkpoint guide with its arrow.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarAIController.h"

class CarPhysicsController;

class FreemodeBotsContainer : public engine::Component {
 public:
  static constexpr float kChaseSeconds = 120.f;
  static constexpr float kChaseDetectorRadius = 2000.f;

  engine::Ref<engine::CarWaypointsContainer> waypointsContainer;
  std::vector<engine::Ref<engine::Transform>> SpawnPoints;
  int BotsCount = 0;
  std::vector<engine::Ref<CarPhysicsController>> ActiveBots;

  void Start() override;
  std::string_view TypeName() const override { return "FreemodeBotsContainer"; }

 private:
  engine::Routine BotMind();
};

class CityBotsContainer : public engine::Component {
 public:
  void Start() override;
  std::string_view TypeName() const override { return "CityBotsContainer"; }
};

class ExplodeCarsContainer : public engine::Component {
 public:
  static constexpr float kParkedMass = 7000.f;
  void Start() override;
  std::string_view TypeName() const override { return "ExplodeCarsContainer"; }
};

class BotLoader : public engine::Component {
 public:
  static inline engine::Ref<BotLoader> Instance;
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<engine::GameObject> currCar;

  void Awake() override { Instance = this; }
  void Start() override;
  void EnableBot();
  std::string_view TypeName() const override { return "BotLoader"; }
};

class CPController : public engine::Component {
 public:
  static inline engine::Ref<CPController> Instance;
  std::vector<engine::Ref<engine::Transform>> CheckPoints;
  engine::Ref<engine::Transform> currCP;
  int CPCounter = 0;
  engine::Ref<engine::Text> missionText;
  engine::Ref<engine::GameObject> MissionTextBack;

  void Awake() override;
  void StartCP();
  void NextCP();
  std::string_view TypeName() const override { return "CPController"; }
};

// Turns to face the checkpoint guide's current checkpoint at the end of every frame.
class ArrowScript : public engine::Component {
 public:
  void Awake() override { gameObject()->SetActive(false); }
  void LateUpdate() override;
  std::string_view TypeName() const override { return "ArrowScript"; }
};

// A zone that runs its actions (set by the scene) the first time the player's car enters it.
class PlayerTriggerEvent : public engine::Component {
 public:
  std::vector<std::function<void()>> onPlayerEnter;
  bool once = true;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "PlayerTriggerEvent"; }

 private:
  bool fired_ = false;
};

// The stored "carName": the car these scenes hide or park (empty when absent).
std::string StoredCarName();
