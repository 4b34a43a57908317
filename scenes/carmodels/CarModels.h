#pragma once
// The drivable models of the 31 cars, each the shared damage car with its own body proportions, paint,
// skins, stats and rims, registered under the car's id; and the arena front end's car-description
// records "PrefabCar 1".."PrefabCar 31" naming them, in the order of the constants table.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "game/vehicle/gamemode/OnlineSkinner.h"

namespace scenes::carmodels {

inline constexpr const char* kRecordPrefix = "PrefabCar ";
inline constexpr int kSkinCount = 4;
inline constexpr int kRimsCount = 3;

struct CarModelSpec {
  const char* id;               // car id of the constants table; also the model's resource name
  const char* model;            // name the garage shows (the car id: the stored tables have no other)
  engine::Vector3 proportions;  // body scale across, up and along
  engine::Color paint;
  float mass;
  float engine, nitro, control, durability;  // stats at full upgrade
  float cost;
  int levelRequired;
  int defaultRims;
};

// One entry per car of the constants table, in its order.
const std::vector<CarModelSpec>& Specs();
void BuildCarModel(engine::GameObject& root, const CarModelSpec& spec);
// The same car standing still for the menu's garage corner, registered as GarageModelName(id).
void BuildGarageModel(engine::GameObject& root, const CarModelSpec& spec);
std::string GarageModelName(const std::string& id);
// The car's skins in shop order; skin 0 is its own paint.
std::vector<OnlineSkinner::Skin> SkinsOf(const CarModelSpec& spec);
// The models, their records and the shared car resources they load.
void RegisterCarModels();

}  // namespace scenes::carmodels
