/*
 * Paints the chosen colour onto one model's parts and keeps the choice between runs. Awake and
 * both buttons settle currentCar and then go through ApplyMats, which checks the index, paints and
 * stores it.
 */
#include "game/garage/arenashop/CarSelector.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

void CarSkinner::PaintMe(engine::Color c) {
  for (CarPart& part : parts) {
    engine::MeshRenderer* r = part.mesh.get();
    if (!r || part.matNum < 0 || part.matNum >= static_cast<int>(r->sharedMaterials.size())) continue;
    auto& slot = r->sharedMaterials[static_cast<size_t>(part.matNum)];
    if (!slot) continue;
    slot = slot->Clone();  // the renderer's own instance, as painting one car must not paint the others
    slot->SetColor(c);
  }
}

void CarSelector::Awake() {
  currentCar = engine::PlayerPrefs::GetInt(kColorKey, 0);
  ApplyMats();
}

void CarSelector::ApplyMats() {
  if (colors.empty()) return;
  // A stored index may not fit the list: with 3 colours, a stored 5 becomes 0, and that 0 is what
  // gets saved below.
  if (currentCar < 0 || currentCar >= static_cast<int>(colors.size())) {
    engine::Debug::LogWarning("[CarSelector] no colour " + std::to_string(currentCar) + "; using colour 0");
    currentCar = 0;
  }
  if (CarSkinner* skinner = currentCarSkinner.get()) skinner->PaintMe(colors[static_cast<size_t>(currentCar)]);
  engine::PlayerPrefs::SetInt(kColorKey, currentCar);
}

void CarSelector::BtnLeft() {
  if (colors.empty()) return;
  // Wraps round: with 3 colours, a step left from 0 gives 2.
  currentCar = currentCar - 1 < 0 ? static_cast<int>(colors.size()) - 1 : currentCar - 1;
  ApplyMats();
}

void CarSelector::BtnRight() {
  if (colors.empty()) return;
  currentCar = currentCar + 1 >= static_cast<int>(colors.size()) ? 0 : currentCar + 1;
  ApplyMats();
}
