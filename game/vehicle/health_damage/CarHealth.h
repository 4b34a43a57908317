#pragma once
// Hit points of one car: damage with a short immunity, smoke and fire, scratch stages, the wreck and
// its death event, kill attribution, and online the mirroring of hit points from the device that
// controls the car to the others.
#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/health_damage/RoundHooks.h"

class DisassembleManager;
namespace engine::net {
class NetworkedView;
struct RpcArgs;
}  // namespace engine::net

class CarHealth : public engine::Component {
 public:
  // Who gets the kill: the last car that hit this one, if it hit it just now and did most of the damage.
  class Killer {
   public:
    explicit Killer(float now) : _deltaDamagedTime(now) {}
    void Record(float damage, engine::CarController* attacker, float now);
    engine::CarController* Get(float now) const;
    void Reset(float now);

    engine::Ref<engine::CarController> _lastDamager;
    float _lastDamagerDamageValue = 0.f;
    float _lastFreeDamage = 0.f;
    float _deltaDamagedTime = 0.f;
    const float _deltaTimeTrusted = 0.15f;
    const float _killerDamageTrashHold = 0.5f;
  };

  float CarHp() const { return _carHp; }
  void SetCarHp(float value) { _carHp = std::max(value, 0.f); }
  float originalCarHP() const { return cachedOriginalCarHP; }
  void SetOriginalCarHP(float value);
  bool IsPlayer() const { return Player; }
  bool IsCarWrecked() const { return _isWrecked; }
  float GetHpPercent() const;

  void DamageCar(float damage, engine::CarController* attacker, bool limited);
  void HealCar(float healing);
  void RepairCar();
  void WreckCar();
  void UpdateRequest();
  void SendDamage(float damage, int playerId);
  void UpdateHealthForClients(float health);
  void OnCarKilledByOther(engine::CarController* killer);

  bool EnableWreck = true;
  engine::Ref<CarHealthBar> CarHealthSlider;
  engine::Ref<engine::GameObject> BotCanvas;
  engine::Ref<engine::GameObject> DeadSmoke, DeadFire;
  bool Player = false;
  engine::Event<float> OnCarHealthChanged;
  engine::Event<> OnCarDead;

  bool immune() const { return _immuneDamage; }
  const Killer* killer() const { return _killer.get(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::string_view TypeName() const override { return "CarHealth"; }

 private:
  bool ControlledHere() const;
  bool MaximumSet() const { return cachedOriginalCarHP > 0.f; }
  void UpdateSmokeAndFire();
  void UpdateScratches();
  void UpdateDisplay();
  void SetBar();
  void SendHealthToOthers();
  engine::net::NetworkedView* view() const;
  void OnRemoteUpdateHealth(int sender, const engine::net::RpcArgs& args);
  void OnRemoteSendDamage(int sender, const engine::net::RpcArgs& args);
  void OnRoomEvent(int sender, int code);
  engine::Routine RestoreTimeScale(int slowMotion);
  engine::Routine BotDeathView();

  float _carHp = 0.f;
  bool _immuneDamage = false;
  float cachedOriginalCarHP = -1.f;
  bool _isWrecked = false;
  float time = 0.f;
  float timer = 0.3f;
  std::unique_ptr<Killer> _killer;
  engine::Ref<DisassembleManager> _disassembleManager;
  int roomEventHandler_ = 0;
};
