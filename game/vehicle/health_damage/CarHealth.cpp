/*
 * Applies damage and healing to one car and keeps its copies on other devices in step. A hit
 * enters through DamageCar; online, a device that does not control the car forwards it, and the
 * controlling device brings it back through OnRemoteSendDamage and SendDamage into the same
 * DamageCar. The resulting hit points go out to the others, where OnRemoteUpdateHealth checks them
 * before they are stored. Both paths end in WreckCar when the points reach zero and EnableWreck is
 * set. The maximum has to be set before Start, which fills the hit points from it.
 */
#include "game/vehicle/health_damage/CarHealth.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/foundation/utils/TimeScaleOwner.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarAIController.h"
#include "engine/vehicle/CarSceneManager.h"
#include "engine/net/NetworkedView.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/disassemblecars/CarExplosion.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"
#include "game/vehicle/health_damage/WreckHooks.h"

using engine::net::NetworkedView;
using engine::net::RpcArgs;
using engine::net::RpcTarget;
using OnlineMatch::IsMultiplayer;

namespace {
constexpr const char* kUpdateHealth = "UpdateHealthForClients";
constexpr const char* kSendDamage = "SendDamage";

// Gives -1 for a car without a network view, which DamageCar reads as an attacker it cannot
// report.
int OwnerOf(const engine::Component* c) {
  auto* v = c ? c->GetComponentInParent<NetworkedView>(true) : nullptr;
  return v ? v->ownerActorNumber : -1;
}
}  // namespace

// --- Round events -------------------------------------------------------------------------------

engine::Event<float, CarHealth*>& CarHealthEvents::playerMaxHealthSet() {
  // One event shared by all cars, created at the first call, so listeners may register before any
  // car exists. The other round events work the same way.
  static engine::Event<float, CarHealth*> e;
  return e;
}
engine::Event<float, CarHealth*>& CarHealthEvents::playerHealthChanged() {
  static engine::Event<float, CarHealth*> e;
  return e;
}
engine::Event<CarHealth*>& CarHealthEvents::playerWrecked() {
  static engine::Event<CarHealth*> e;
  return e;
}
engine::Event<>& CarHealthEvents::botDeathViewStarted() {
  static engine::Event<> e;
  return e;
}
engine::Event<CarHealth*>& CarHealthEvents::botWrecked() {
  static engine::Event<CarHealth*> e;
  return e;
}
engine::Event<bool&>& CarHealthEvents::allBotsCrashed() {
  static engine::Event<bool&> e;
  return e;
}

// --- Killer -------------------------------------------------------------------------------------

void CarHealth::Killer::Record(float damage, engine::CarController* attacker, float now) {
  if (!attacker) {
    // Damage without an attacker adds up across changes of attacker until Reset, and counts
    // against whoever is credited later.
    _lastFreeDamage += damage;
    return;
  }
  _deltaDamagedTime = now;
  // A different attacker starts from its own hit alone: after A did 30 and B does 5, B stands as
  // last damager with 5.
  if (_lastDamager.get() != attacker) {
    _lastDamager = attacker;
    _lastDamagerDamageValue = damage;
  } else {
    _lastDamagerDamageValue += damage;
  }
}

engine::CarController* CarHealth::Killer::Get(float now) const {
  engine::CarController* k = _lastDamager.get();
  // Credit needs a hit less than 0.15 s old and free damage of at most half the attacker's share:
  // with 40 from the attacker, 20 of free damage still gives the kill and 21 gives none.
  if (k && now - _deltaDamagedTime < _deltaTimeTrusted && _lastFreeDamage <= _lastDamagerDamageValue * _killerDamageTrashHold) {
    return k;
  }
  return nullptr;
}

void CarHealth::Killer::Reset(float now) {
  _lastDamager = nullptr;
  _lastDamagerDamageValue = 0.f;
  _lastFreeDamage = 0.f;
  _deltaDamagedTime = now;
}

// --- Set-up -------------------------------------------------------------------------------------

void CarHealth::SetOriginalCarHP(float value) {
  if (cachedOriginalCarHP == -1.f) engine::Debug::LogError("modified!");
  cachedOriginalCarHP = value;
}

float CarHealth::GetHpPercent() const {
  // An unset maximum is reported once at start; here it only must not divide by zero.
  return MaximumSet() ? _carHp / cachedOriginalCarHP * 100.f : 0.f;
}

// DamageCar and HealCar use the record without a null check, so it has to exist before Start
// replaces it with a fresh one.
void CarHealth::Awake() { _killer = std::make_unique<Killer>(engine::Time::time()); }

void CarHealth::OnEnable() {
  // The handlers capture this component, so OnDisable must remove each of them; the id returned
  // here is what removes the room handler.
  roomEventHandler_ = NetworkedView::roomEvents().Add([this](int sender, int code) { OnRoomEvent(sender, code); });
  if (NetworkedView* v = view()) {
    v->AddRpcHandler(kUpdateHealth, [this](int sender, const RpcArgs& a) { OnRemoteUpdateHealth(sender, a); });
    v->AddRpcHandler(kSendDamage, [this](int sender, const RpcArgs& a) { OnRemoteSendDamage(sender, a); });
  }
}

void CarHealth::OnDisable() {
  NetworkedView::roomEvents().Remove(roomEventHandler_);
  roomEventHandler_ = 0;
  if (NetworkedView* v = view()) {
    v->RemoveRpcHandler(kUpdateHealth);
    v->RemoveRpcHandler(kSendDamage);
  }
}

void CarHealth::Start() {
  _killer = std::make_unique<Killer>(engine::Time::time());
  _immuneDamage = false;
  _isWrecked = false;
  time = 0.f;
  timer = 0.3f;
  if (DeadSmoke) DeadSmoke->SetActive(false);
  if (DeadFire) DeadFire->SetActive(false);
  _disassembleManager = GetComponent<DisassembleManager>();
  if (!MaximumSet()) {
    engine::Debug::LogError("[CarHealth] maximum hit points of " + gameObject()->name() + " were never set");
  }
  // With an unset maximum of -1, SetCarHp clamps to 0 and the car starts with no hit points.
  SetCarHp(cachedOriginalCarHP);

  // Must come before the tag test below, which decides Player and with it the damage factor, the
  // display and the kind of wreck.
  if (!IsMultiplayer() && !GetComponent<PlayerCarMark>()) gameObject()->SetTag("AI");
  if (CompareTag("Player")) {
    Player = true;
    if (!IsMultiplayer()) {
      // The maximum is announced before UpdateDisplay raises the current value, so a listener can
      // scale the first value it gets.
      CarHealthEvents::playerMaxHealthSet().Invoke(cachedOriginalCarHP, this);
      UpdateDisplay();
      return;
    }
    // The player's own car needs no bar above it. Another player's car falls through and gets one,
    // as does a computer car that can be wrecked.
    if (ControlledHere()) {
      UpdateDisplay();
      return;
    }
  } else {
    Player = false;
    if (!EnableWreck) {
      UpdateDisplay();
      return;
    }
  }
  auto prefab = engine::Resources::Load<engine::Prefab>("BotCanvas");
  if (!prefab) {
    engine::Debug::LogWarning("[CarHealth] missing resource \"BotCanvas\"");
  } else {
    engine::GameObject* canvas = engine::Instantiate(prefab, transform());
    BotCanvas = canvas;
    CarHealthSlider = canvas->GetComponentInChildren<CarHealthBar>(true);
  }
  UpdateDisplay();
}

NetworkedView* CarHealth::view() const { return GetComponentInParent<NetworkedView>(true); }

bool CarHealth::ControlledHere() const { return OnlineMatch::IsControlledByMe(this); }

void CarHealth::Update() {
  if (!_immuneDamage) return;
  // Unscaled time keeps the immunity at 0.3 s of real time even while a wreck slows the game down.
  time += engine::Time::unscaledDeltaTime();
  if (time >= timer) _immuneDamage = false;
}

// --- Damage -------------------------------------------------------------------------------------

void CarHealth::DamageCar(float damage, engine::CarController* attacker, bool limited) {
  if (_immuneDamage || _isWrecked) return;
  // A contact that does no damage is no hit: it must not start the immunity that would drop the real
  // share of the same contact, which the other car's impact brings a moment later.
  if (!std::isfinite(damage) || damage <= 0.f) return;
  if (!ControlledHere()) {
    if (!attacker) return;  // that car's own device computes its collisions
    NetworkedView* mine = view();
    const int attackerOwner = OwnerOf(attacker);
    if (mine && attackerOwner >= 0) {
      // Nothing is subtracted here; the hit points change on this device when the controlling
      // device sends its result back. A hit is sent only when both cars have a network view.
      mine->RPC(kSendDamage, RpcTarget::Player, RpcArgs{{damage}, {attackerOwner}}, mine->ownerActorNumber);
    }
    return;
  }
  // The full damage is recorded, before the cap and the factor, and before any wreck asks for the
  // killer.
  _killer->Record(damage, attacker, engine::Time::time());
  _immuneDamage = true;
  time = 0.f;
  float d = damage;
  // The cap comes before the factor: a limited hit of 12 becomes 1, then costs a computer or
  // online car 3.5, while the offline player's car loses 1. An unlimited hit of 10 costs 35 or 10.
  if (limited && d > 1.f) d = 1.f;
  if (!Player || IsMultiplayer()) d *= 3.5f;
  SetCarHp(_carHp - d);
  UpdateSmokeAndFire();
  UpdateScratches();
  // The exact comparison works because SetCarHp clamps at 0, so an overkill never leaves a
  // negative value.
  const bool wrecks = _carHp == 0.f && EnableWreck;
  // The others hear of the wreck before the kill credit, and before a derby wreck takes the car's view.
  if (IsMultiplayer()) SendHealthToOthers();
  if (wrecks) {
    if (IsMultiplayer()) OnCarKilledByOther(_killer->Get(engine::Time::time()));
    WreckCar();
  }
  UpdateDisplay();
}

void CarHealth::OnCarKilledByOther(engine::CarController* killer) {
  NetworkedView* mine = view();
  // Only the wrecked car's own device reports the kill, so it is counted once rather than on each
  // device.
  if (!mine || !mine->IsMine()) return;
  int actor = 0;
  if (killer) {
    auto* kv = killer->GetComponentInParent<NetworkedView>(true);
    if (!kv) {
      engine::Debug::LogError("no view on enemy");
      return;
    }
    // Stays 0 when no attacker qualified, and the wreck is then reported with that number.
    actor = kv->ownerActorNumber;
  }
  if (OnlineCarHooks* online = OnlineCarHooks::Installed()) online->AddKill(actor);
}

void CarHealth::HealCar(float healing) {
  if (!ControlledHere()) return;
  // Earlier hits no longer count toward a kill once the car is healed.
  _killer->Reset(engine::Time::time());
  // Stays between 0 and the maximum: at 90 of 100, healing 25 gives 100.
  SetCarHp(std::min(std::max(_carHp + healing, 0.f), cachedOriginalCarHP));
  UpdateSmokeAndFire();
  if (auto* dent = GetComponent<VehicleDamageForRCC>()) dent->Repair();
  if (_disassembleManager) _disassembleManager->Repair();
  UpdateScratches();
  UpdateDisplay();
  if (IsMultiplayer()) SendHealthToOthers();
}

// Fills the hit points and clears the wreck flag, so DamageCar accepts hits again. Dents and loose
// parts are left to their own repairs, unlike in HealCar.
void CarHealth::RepairCar() {
  if (!ControlledHere()) return;
  _isWrecked = false;
  if (DeadSmoke) DeadSmoke->SetActive(false);
  if (DeadFire) DeadFire->SetActive(false);
  SetCarHp(cachedOriginalCarHP);
  UpdateDisplay();
}

// --- Effects and display ------------------------------------------------------------------------

void CarHealth::UpdateSmokeAndFire() {
  if (!MaximumSet()) return;
  const float p = GetHpPercent();
  // Smoke and fire exclude each other: of 100 hit points, 40 smokes, while 20 stops the smoke and
  // burns.
  if (DeadSmoke) DeadSmoke->SetActive(p > 20.f && p <= 40.f);
  if (DeadFire && GameData::GraphicQuality() >= 1) DeadFire->SetActive(p <= 20.f);
}

void CarHealth::UpdateScratches() {
  if (!ControlledHere() || !_disassembleManager || !MaximumSet()) return;
  const float p = GetHpPercent();
  // Tested from the worst stage up, so one stage is chosen. At 50 percent that is step 2 with a
  // scratch amount of 0.5; above 80 percent no step is set, but the amount still follows.
  if (p <= 40.f) {
    _disassembleManager->SetScratchesStep3();
  } else if (p <= 60.f) {
    _disassembleManager->SetScratchesStep2();
  } else if (p <= 80.f) {
    _disassembleManager->SetScratchesStep1();
  }
  _disassembleManager->SetScratches(1.f - p / 100.f);
}

void CarHealth::SetBar() {
  if (CarHealthSlider && MaximumSet()) CarHealthSlider->UpdateSliderValue(_carHp / cachedOriginalCarHP);
}

// Updates the bar first, then raises the events. Online, the bar of a car this device owns is left
// alone.
void CarHealth::UpdateDisplay() {
  bool barDone = false;
  if (IsMultiplayer() && CarHealthSlider) {
    if (NetworkedView* v = view()) {
      if (v->IsMine()) barDone = true;
      else SetBar();
    }
  }
  if (!barDone && !Player && CarHealthSlider) SetBar();
  // The events are raised for a player car on the device that controls it; the round-wide one is
  // offline only, since it stands for the single local player.
  if (!Player || !ControlledHere()) return;
  OnCarHealthChanged.Invoke(_carHp);
  if (!IsMultiplayer()) CarHealthEvents::playerHealthChanged().Invoke(_carHp, this);
}

// --- Wreck --------------------------------------------------------------------------------------

void CarHealth::WreckCar() {
  // A mirrored car can be told of 0 hit points repeatedly; the flag keeps the explosion and the
  // death events from running again.
  if (_isWrecked) return;
  if (BotCanvas) engine::Destroy(BotCanvas.get());
  auto* ejector = GetComponentInChildren<DriverEjector>(true);
  if (Player) {
    // Online the time scale is left alone, as it would slow this device against the others. The
    // returned number is kept so that RestoreTimeScale ends this slow motion and no other.
    const int slow = IsMultiplayer() ? 0 : TimeScaleOwner::BeginSlowMotion(0.2f);
    if (ejector) ejector->EjectDriverWOFallDetection();
    CarHealthEvents::playerWrecked().Invoke(this);
    StartCoroutine(RestoreTimeScale(slow));
  } else {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetMass(500.f);
    if (ejector) ejector->EjectDriverWOFallDetection();
    if (auto* ai = GetComponent<engine::CarAIController>()) engine::Destroy(ai);
    if (auto* dummy = GetComponentInChildren<SeatedDummy>(true)) dummy->HideManeken();
    StartCoroutine(BotDeathView());
    CarHealthEvents::botWrecked().Invoke(this);
  }
  _isWrecked = true;
  if (DeadSmoke) DeadSmoke->SetActive(false);
  if (DeadFire && GameData::GraphicQuality() >= 1) DeadFire->SetActive(true);

  auto* car = GetComponent<engine::CarController>();
  auto* explosion = GetComponentInChildren<CarExplosion>(true);
  if (OnlineMatch::IsFreeRide()) {
    // The car stays for its respawn: stopped, exploded and immune.
    if (car) {
      // Free ride returns before the view and the controller are destroyed, because the respawned
      // car needs both.
      car->canControl = false;
      car->engineRunning = false;
    }
    if (explosion) explosion->Detonation();
    OnCarDead.Invoke();
    _immuneDamage = true;
    return;
  }
  if (IsMultiplayer()) {
    if (NetworkedView* v = GetComponent<NetworkedView>()) engine::Destroy(v);
  }
  if (car) car->DestroyAllAudio();
  if (explosion) explosion->Detonation();
  if (car) engine::Destroy(car);
  // Raised after the controller has been given to Destroy, so listeners should not rely on it.
  OnCarDead.Invoke();
}

// Through the time-scale owner: the end of the slow motion leaves a pause or a result screen standing.
engine::Routine CarHealth::RestoreTimeScale(int slowMotion) {
  // Real time, because 5 s of game time at a scale of 0.2 would last 25 s.
  co_await engine::WaitForSecondsRealtime{5.f};
  TimeScaleOwner::EndSlowMotion(slowMotion);
}

engine::Routine CarHealth::BotDeathView() {
  LookAtCamera* cam = engine::FindObjectOfType<LookAtCamera>();
  // A camera that blocks the mode skips the whole death view, slow motion included.
  if (cam && cam->BlockLookAtMode()) co_return;
  CarHealthEvents::botDeathViewStarted().Invoke();
  const int slow = IsMultiplayer() ? 0 : TimeScaleOwner::BeginSlowMotion(0.4f);
  if (cam) cam->SetLookAtCameraMode(transform());
  co_await engine::WaitForSecondsRealtime{3.f};
  // Listeners answer through the reference. If one sets it, the routine stops and leaves the slow
  // motion and the camera mode in place.
  bool allBotsCrashed = false;
  CarHealthEvents::allBotsCrashed().Invoke(allBotsCrashed);
  if (allBotsCrashed) co_return;
  TimeScaleOwner::EndSlowMotion(slow);
  // Looked up again because the camera found before the wait may be gone by now.
  cam = engine::FindObjectOfType<LookAtCamera>();
  if (cam) cam->DisableLookAtCameraMode();
}

// --- Online -------------------------------------------------------------------------------------

void CarHealth::UpdateRequest() { NetworkedView::RaiseRoomEvent(static_cast<int>(OnlineEventCode::CarHealthRequest)); }

void CarHealth::SendHealthToOthers() {
  if (NetworkedView* v = view()) v->RPC(kUpdateHealth, RpcTarget::Others, RpcArgs{{_carHp}, {}});
}

void CarHealth::OnRoomEvent(int /*sender*/, int code) {
  if (code == static_cast<int>(OnlineEventCode::CarHealthRequest) && IsMultiplayer()) SendHealthToOthers();
}

void CarHealth::SendDamage(float damage, int playerId) {
  for (const auto& ref : engine::CarSceneManager::allVehicles()) {
    engine::CarController* car = ref.get();
    auto* v = car ? car->GetComponentInParent<NetworkedView>(true) : nullptr;
    if (v && v->ownerActorNumber == playerId) {
      // Takes the first vehicle owned by that player as the attacker. The hit is limited, so one
      // remote call costs at most 3.5 hit points.
      DamageCar(damage, car, true);
      return;
    }
  }
  engine::Debug::LogError("Missing Damager!");
}

void CarHealth::UpdateHealthForClients(float health) {
  // Rising hit points mean the car was healed on its own device, so the parts are mended here too.
  // The comparison needs the old value and must precede SetCarHp.
  if (health > _carHp && _disassembleManager) _disassembleManager->Repair();
  SetCarHp(health);
  UpdateSmokeAndFire();
  SetBar();
  if (_carHp == 0.f && EnableWreck) WreckCar();
}

void CarHealth::OnRemoteSendDamage(int sender, const RpcArgs& args) {
  // Only the device that controls this car applies damage; the attacker is whoever sent the call.
  if (!IsMultiplayer() || !ControlledHere() || args.floats.empty()) return;
  const float damage = args.floats[0];
  if (!std::isfinite(damage) || damage <= 0.f) {
    engine::Debug::LogWarning("[CarHealth] dropped a damage call with value " + std::to_string(damage));
    return;
  }
  SendDamage(damage, sender);
}

void CarHealth::OnRemoteUpdateHealth(int sender, const RpcArgs& args) {
  NetworkedView* v = view();
  if (!v || args.floats.empty()) return;
  // Hit points are accepted from the car's owner alone, and never on the owner's device, whose own
  // value is the one that counts.
  if (sender != v->ownerActorNumber || v->IsMine()) {
    engine::Debug::LogWarning("[CarHealth] dropped hit points from player " + std::to_string(sender) +
                              ", who does not control " + gameObject()->name());
    return;
  }
  float health = args.floats[0];
  // The clamp in SetCarHp would let a NaN through, and every later comparison with it would fail.
  if (!std::isfinite(health)) {
    engine::Debug::LogWarning("[CarHealth] dropped hit points that are not a number");
    return;
  }
  // Caps the upper end; a negative value is raised to 0 by SetCarHp.
  if (MaximumSet()) health = std::min(health, cachedOriginalCarHP);
  UpdateHealthForClients(health);
}
