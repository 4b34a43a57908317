// The walk-in garages by name. "garage 1" (the crash tests' garage button) stands right before the
// crash-test garage "Garage", so getting into a car there opens it; "garage" (their menu button) and
// "angar 1" (the walk-in garages' exit) lead there through it. Getting in at "angar" opens the
// customisation garage "menu", as its exit does.
#include "engine/core/Scene.h"
#include "scenes/walkin/WalkInKit.h"

namespace scenes::walkin {

namespace {

const WalkInSpec kGarages[] = {
    {"angar 1", "HANGAR", {"L04", "Tocus", "KNIGHT", "GAZ24", "Van_1"}, 30.f, 20.f},
    {"garage", "GARAGE", {"Golf", "L06", "E21"}, 20.f, 16.f},
    {"garage 1", "TEST GARAGE", {"L08", "KNIGHT", "Camaro"}, 20.f, 16.f},
};
const WalkInSpec kLateGarages[] = {
    {"angar", "OLD HANGAR", {"Jero", "Charger", "Cayenne", "TT", "GT"}, 30.f, 20.f},
};

void RegisterAll(const WalkInSpec* begin, const WalkInSpec* end) {
  for (const WalkInSpec* spec = begin; spec != end; ++spec) {
    engine::SceneManager::Register(spec->scene, [spec](engine::Scene&) { BuildWalkInGarage(*spec); });
  }
}

}  // namespace

void Register() { RegisterAll(std::begin(kGarages), std::end(kGarages)); }

void RegisterLate() {
  RegisterAll(std::begin(kLateGarages), std::end(kLateGarages));
  engine::SceneManager::Register(kCustomGarage, [](engine::Scene&) { BuildCustomGarage(); });
}

}  // namespace scenes::walkin
