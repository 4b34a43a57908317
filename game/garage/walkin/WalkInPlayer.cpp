/*
 * Moves the on-foot player, selects the car they stand beside and seats them in it. Each
 * GarageCarSpot claims or releases the garage's currCar as the player enters or leaves its radius,
 * and WalkInSeat acts on that choice. Disabling the player component while seated stops both the
 * walking and the spots, so the selection holds until GetOut.
 */
#include "game/garage/walkin/WalkInPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/garage/walkin/GarageController.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/carstats/CarStats.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/gamemode/CarTouchControl.h"

namespace {

// The walking controls feed the arrow keys' axes too; without them the axes alone move the player.
float Drive(const engine::Ref<CarTouchControl>& plus, const engine::Ref<CarTouchControl>& minus, const char* axis) {
  if (!plus && !minus) return std::clamp(engine::Input::GetAxis(axis), -1.f, 1.f);
  // Opposite controls pressed together cancel out, and a missing one counts as zero.
  float v = (plus ? plus->input : 0.f) - (minus ? minus->input : 0.f);
  return std::clamp(v, -1.f, 1.f);
}

}  // namespace

void WalkInPlayer::Update() {
  const float dt = engine::Time::deltaTime();
  const float move = Drive(forward, back, "Vertical");
  const float turn = Drive(right, left, "Horizontal");
  engine::Transform* t = transform();
  // Turning comes before the step, so the move follows the new facing, and a blocked player can
  // still turn away.
  if (turn != 0.f) t->Rotate(engine::Vector3::up, turn * turnSpeed * dt);
  if (move == 0.f) return;
  const float step = move * speed * dt;
  // Cars and walls stop the player: nothing solid within a body's width of where the step ends.
  const engine::Vector3 heading = t->forward() * (step > 0.f ? 1.f : -1.f);
  const engine::Vector3 chest = t->position() + engine::Vector3::up * kChestHeight;
  if (engine::Physics::Raycast(chest, heading, std::abs(step) + kBodyRadius, engine::Physics::DefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Ignore)) {
    return;
  }
  engine::Vector3 p = t->position() + t->forward() * step;
  p.x = std::clamp(p.x, areaMin.x, areaMax.x);
  // The area is a flat rectangle, so its y limits bound the world's z.
  p.z = std::clamp(p.z, areaMin.y, areaMax.y);
  t->SetPosition(p);
}

void GarageCarSpot::Update() {
  GarageController* g = garage.get();
  WalkInPlayer* p = player.get();
  CarPhysicsController* c = car.get();
  if (!g || !p || !c || !p->isActiveAndEnabled()) return;  // seated: the spots keep still
  engine::Vector3 d = p->transform()->position() - transform()->position();
  // Height is ignored: 3 along x and 4 along z is a distance of 5, whatever the difference in y.
  const bool near = std::sqrt(d.x * d.x + d.z * d.z) <= radius;
  // The first spot to claim the player keeps currCar; an overlapping one must wait until it is
  // released.
  if (near && !g->currCar) {
    g->currCar = c;
    if (g->CarMarkText) {
      const CarStats* stats = c->GetComponent<CarStats>();
      g->CarMarkText->SetText(stats && !stats->CarModel.empty() ? stats->CarModel : c->gameObject()->name());
    }
    g->ShowGUI(c->transform());
  } else if (!near && near_ && g->currCar.get() == c) {
    g->currCar = nullptr;
    if (g->CarMarkText) g->CarMarkText->SetText("");
    g->HideGUI();
  }
  near_ = near;
}

void WalkInSeat::GetIn() {
  GarageController* g = garage.get();
  if (!g || !g->currCar || seated_) return;
  seated_ = true;
  g->StartEngineEpta();
  if (auto* m = g->currCar->GetComponent<CarManeken>(); m && m->Maneken) m->Maneken->SetActive(true);
  if (player) player->SetEnabled(false);  // the view stays where the player stood
  for (engine::Component* c : {static_cast<engine::Component*>(g->GetInButton.get()),
                               static_cast<engine::Component*>(g->CarMarkText.get())}) {
    if (c) c->gameObject()->SetActive(false);
  }
  if (g->GetOutButton) g->GetOutButton->gameObject()->SetActive(true);
  for (const auto& panel : {g->TPSControls, g->PauseBtn, g->CarStatsWindow}) {
    if (panel) panel->SetActive(false);
  }
}

void WalkInSeat::GetOut() {
  GarageController* g = garage.get();
  if (!g || !seated_) return;
  seated_ = false;
  // PlayerGetOut clears currCar, and HideGUI then disables the get-in button. Once the player is
  // enabled again, a spot still in range selects its car anew and brings the panel back.
  g->PlayerGetOut();
  if (g->Controls) g->Controls->SetActive(false);
  g->HideGUI();
  if (player) player->SetEnabled(true);
}
