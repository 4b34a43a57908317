#pragma once
// A crash-launch template car: a single throttle on its driven wheels, its heading held straight while
// it is driven, a fading boost from the launcher zone, grip lost and hinged parts swinging once it has
// crashed, obstacle points counted, dents in its meshes, skid marks, dust, sparks and sounds. Upgrade
// levels are stored under the car object's name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Math.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/crashtests/vortelk/V_Skidmarks.h"

class V_CarController : public engine::Component {
 public:
  struct Wheel {
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::Transform> wheelModel;
    bool canSteering = false;
    bool canTorque = true;
    bool canBrake = true;
    float wheelRotation = 0.f;
    float slip = 0.f;
    int lastSkidmark = -1;
    engine::Ref<engine::ParticleSystem> particles;
  };
  struct DetachableJoint {
    engine::Ref<engine::ConfigurableJoint> joint;
    engine::ConfigurableJointMotion jointMotionAngularX{}, jointMotionAngularY{}, jointMotionAngularZ{};
    engine::ConfigurableJointMotion jointMotionX{}, jointMotionY{}, jointMotionZ{};
    int strength = 25000;
  };

  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::Transform> COM;
  bool isControllable = true;
  bool isCrashed = false;
  engine::Ref<V_Skidmarks> skidmarks;
  std::vector<Wheel> wheels;
  float motorTorque = 1000.f;
  float boostTorque = 1000.f;
  float brakeTorque = 1000.f;
  float motorInput = 0.f;
  float boostTime = 3.f;
  float speed = 0.f;
  int crashScore = 0;
  float totalSlip = 0.f;
  std::vector<engine::Ref<engine::ParticleSystem>> boostParticles, contactParticles;
  engine::Ref<engine::ParticleSystem> wheelParticles;
  engine::Ref<engine::ParticleSystem> speedingParticles;
  std::vector<DetachableJoint> detachableJoints;
  engine::Ref<engine::AudioSource> engineSource;
  std::shared_ptr<engine::AudioClip> engineClip;
  std::vector<std::shared_ptr<engine::AudioClip>> crashClip;
  engine::Ref<engine::AudioSource> windClipSource;
  std::shared_ptr<engine::AudioClip> windClip;
  std::shared_ptr<engine::AudioClip> engineStartClip;
  engine::Ref<engine::AudioSource> nosClipSource;
  std::shared_ptr<engine::AudioClip> nosClip;
  engine::Ref<engine::AudioSource> skidSource;
  std::shared_ptr<engine::AudioClip> skidClip;
  float minEngineSoundPitch = 0.25f, maxEngineSoundPitch = 1.25f;
  std::vector<engine::Ref<engine::MeshFilter>> deformableMeshFilters;
  float randomizeVertices = 1.f;
  float damageRadius = 0.5f;
  float damageMultiplier = 1.f;
  engine::Vector3 localVector;
  std::vector<std::vector<engine::Vector3>> originalMeshData;
  int maximumPriceForEngineUpgrade = 10000, maximumPriceForBoostUpgrade = 10000, maximumPriceForBonusUpgrade = 10000;

  // Stored levels 0..100 under the object's name, read at each use.
  int currentEngineLevel() const;
  int currentBoostLevel() const;
  int currentBonusLevel() const;
  int nextPriceForEngineUpgrade() const;
  int nextPriceForBoostUpgrade() const;
  int nextPriceForBonusUpgrade() const;
  static int NextPrice(int maximumPrice, int level);

  // The first-time set-up of a new car: centre of mass, effects and sounds from the settings.
  void Reset();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "V_CarController"; }

 private:
  void SetLayers();
  void CreateSounds();
  void CreateWheelDust();
  void LockJoints();
  void Dent(engine::MeshFilter& filter, size_t index, const engine::Collision& c, float cos);
  engine::Routine Boost();
  int Level(const char* suffix) const;
};
