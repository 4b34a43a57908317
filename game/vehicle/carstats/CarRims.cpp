/*
 * Switches rim variants by hiding the whole list and then showing those with the wanted id.
 */
#include "game/vehicle/carstats/CarRims.h"

#include "engine/core/GameObject.h"

void CarRims::GetRims() {
  rims.clear();
  for (Rims* r : GetComponentsInChildren<Rims>(true)) rims.emplace_back(r);
}

void CarRims::ResetRims() {
  if (rims.empty()) GetRims();
  for (auto& r : rims) {
    if (r) r->gameObject()->SetActive(false);
  }
}

void CarRims::SetRims(int id) {
  // Hiding first also fills an empty list. An id that matches nothing leaves every rim hidden.
  ResetRims();
  for (auto& r : rims) {
    if (r && r->Id == id) r->gameObject()->SetActive(true);
  }
}

std::vector<int> CarRims::GetAvailableRimsIds() const {
  std::vector<int> ids;
  for (auto& r : rims) {
    if (r) ids.push_back(r->Id);
  }
  return ids;
}
