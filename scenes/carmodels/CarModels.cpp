/*
 * Turns one table of car specs into prefabs and description records. For each row
 * RegisterCarModels registers a driving prefab, a garage prefab and a numbered record that ties
 * the two names together. Both prefabs go through BuildCarModel, which has the shared car built
 * first and then adjusts mass, springs, body scale and paint before adding skins, network parts,
 * rims, dummy and stats. The garage version is the same car with its physics and driving switched
 * off afterwards.
 */
#include "scenes/carmodels/CarModels.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/media/Material.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/VehicleViewConfig.h"
#include "game/vehicle/carstats/CarRims.h"
#include "game/vehicle/carstats/CarStats.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/gamemode/OnlineSkinner.h"
#include "engine/net/NetworkedView.h"
#include "game/multiplayer/match/CarStateSync.h"
#include "game/multiplayer/match/OnlineSkinSync.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/cars/DamageCar.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace scenes::carmodels {

namespace {

// Fixes alpha at 1, so table paints and the skins derived from them are opaque.
constexpr Color Rgb(float r, float g, float b) { return Color{r, g, b, 1.f}; }

// Proportions stay within a few per cent so the shared bumpers, hoods and doors still sit on the body.
const std::vector<CarModelSpec> kSpecs = {
    // id            model            across/up/along        paint                      mass   eng  nos  ctl  dur  cost    lvl rims
    {"L04", "L04", {0.96f, 1.02f, 0.95f}, Rgb(0.80f, 0.78f, 0.70f), 1000, 140, 60, 18, 70, 0, 1, 0},
    {"L06", "L06", {0.97f, 1.02f, 0.97f}, Rgb(0.55f, 0.10f, 0.10f), 1030, 145, 65, 19, 75, 2500, 1, 0},
    {"L08", "L08", {0.98f, 1.00f, 0.96f}, Rgb(0.20f, 0.35f, 0.60f), 1050, 150, 70, 20, 80, 0, 1, 1},
    {"KNIGHT", "KNIGHT", {1.04f, 1.06f, 1.04f}, Rgb(0.08f, 0.08f, 0.08f), 1500, 170, 90, 22, 120, 0, 1, 2},
    {"L4x4", "L4x4", {0.97f, 1.08f, 0.92f}, Rgb(0.30f, 0.40f, 0.25f), 1200, 135, 60, 18, 110, 4000, 2, 0},
    {"Golf", "Golf", {0.98f, 1.00f, 0.94f}, Rgb(0.85f, 0.85f, 0.88f), 1150, 170, 80, 24, 85, 6000, 2, 1},
    {"U4x4", "U4x4", {1.00f, 1.08f, 0.96f}, Rgb(0.35f, 0.38f, 0.22f), 1600, 130, 55, 17, 130, 7000, 3, 0},
    {"U452", "U452", {1.02f, 1.08f, 0.98f}, Rgb(0.45f, 0.50f, 0.35f), 1800, 120, 50, 16, 140, 8000, 3, 0},
    {"Tocus", "Tocus", {0.99f, 0.99f, 1.00f}, Rgb(0.10f, 0.25f, 0.55f), 1250, 180, 85, 25, 90, 9000, 4, 1},
    {"Spider", "Spider", {0.98f, 0.94f, 0.97f}, Rgb(0.90f, 0.75f, 0.10f), 1100, 210, 110, 30, 70, 12000, 5, 2},
    {"Eagle", "Eagle", {1.00f, 0.96f, 1.00f}, Rgb(0.60f, 0.05f, 0.05f), 1300, 200, 100, 28, 95, 13000, 5, 1},
    {"E21", "E21", {0.98f, 0.98f, 0.98f}, Rgb(0.95f, 0.95f, 0.95f), 1200, 175, 85, 26, 88, 14000, 6, 0},
    {"Van_1", "Van_1", {1.04f, 1.08f, 1.04f}, Rgb(0.70f, 0.70f, 0.75f), 2000, 130, 55, 16, 150, 15000, 6, 0},
    {"GAZ24", "GAZ24", {1.01f, 0.99f, 1.04f}, Rgb(0.15f, 0.15f, 0.15f), 1450, 150, 65, 19, 110, 16000, 7, 0},
    {"Jero", "Jero", {1.03f, 1.07f, 1.00f}, Rgb(0.25f, 0.30f, 0.35f), 1900, 170, 80, 22, 140, 18000, 7, 1},
    {"Jaga", "Jaga", {1.00f, 0.95f, 1.04f}, Rgb(0.05f, 0.20f, 0.10f), 1500, 220, 120, 31, 100, 20000, 8, 2},
    {"Camaro", "Camaro", {1.02f, 0.96f, 1.03f}, Rgb(0.95f, 0.55f, 0.05f), 1550, 230, 130, 30, 105, 22000, 8, 1},
    {"TT", "TT", {0.98f, 0.95f, 0.95f}, Rgb(0.75f, 0.75f, 0.78f), 1300, 225, 125, 33, 85, 24000, 9, 2},
    {"Charger", "Charger", {1.03f, 0.98f, 1.05f}, Rgb(0.40f, 0.05f, 0.05f), 1700, 235, 140, 29, 115, 26000, 9, 1},
    {"Cayenne", "Cayenne", {1.03f, 1.07f, 1.02f}, Rgb(0.20f, 0.20f, 0.22f), 2100, 220, 120, 28, 145, 30000, 10, 2},
    {"GT", "GT", {1.01f, 0.93f, 1.02f}, Rgb(0.05f, 0.30f, 0.70f), 1400, 245, 160, 35, 90, 34000, 11, 2},
    {"WORLD ROVER", "WORLD ROVER", {1.04f, 1.08f, 1.03f}, Rgb(0.10f, 0.20f, 0.15f), 2300, 200, 100, 25, 150, 36000, 11, 0},
    {"JEXUS", "JEXUS", {1.02f, 1.04f, 1.02f}, Rgb(0.85f, 0.85f, 0.80f), 2000, 215, 115, 28, 140, 38000, 12, 1},
    {"997", "997", {0.99f, 0.94f, 0.98f}, Rgb(0.90f, 0.90f, 0.90f), 1400, 250, 165, 37, 95, 42000, 12, 2},
    {"C7", "C7", {1.02f, 0.93f, 1.02f}, Rgb(0.85f, 0.05f, 0.05f), 1500, 250, 170, 36, 100, 45000, 13, 2},
    {"HUNTER", "HUNTER", {1.04f, 1.08f, 1.05f}, Rgb(0.30f, 0.25f, 0.15f), 2500, 190, 95, 23, 150, 48000, 13, 0},
    {"AMGGT", "AMGGT", {1.01f, 0.94f, 1.01f}, Rgb(0.55f, 0.60f, 0.60f), 1600, 255, 175, 37, 105, 52000, 14, 2},
    {"Sport_4", "Sport_4", {1.00f, 0.93f, 1.00f}, Rgb(0.10f, 0.60f, 0.30f), 1450, 255, 180, 38, 95, 56000, 14, 1},
    {"Urys", "Urys", {1.03f, 1.04f, 1.03f}, Rgb(0.95f, 0.80f, 0.10f), 2200, 255, 180, 34, 145, 60000, 15, 2},
    {"Lambo", "Lambo", {1.03f, 0.92f, 1.01f}, Rgb(0.40f, 0.75f, 0.10f), 1550, 258, 190, 39, 100, 70000, 16, 2},
    {"Veyron", "Veyron", {1.02f, 0.94f, 1.00f}, Rgb(0.10f, 0.10f, 0.35f), 1900, 260, 200, 40, 110, 90000, 18, 1},
};

}  // namespace

// Skin 0 is the car's own paint; the others are shared alternatives.
std::vector<OnlineSkinner::Skin> SkinsOf(const CarModelSpec& s) {
  // Skin names are the id plus a number, such as "L04_skin0". The last skin inverts the paint
  // channel by channel: L04's (0.80, 0.78, 0.70) becomes (0.20, 0.22, 0.30). The list's length has
  // to stay equal to kSkinCount.
  const std::string base = std::string(s.id) + "_skin";
  return {{base + "0", s.paint},
          {base + "1", Rgb(0.95f, 0.95f, 0.95f)},
          {base + "2", Rgb(0.06f, 0.06f, 0.06f)},
          {base + "3", Rgb(1.f - s.paint.r, 1.f - s.paint.g, 1.f - s.paint.b)}};
}

namespace {

// Hangs the full set of rims under each wheel's visible model and leaves one of them active. The
// four names are those BuildWheel makes by adding "Model" to the wheel's name, so renaming a wheel
// there means renaming it here; a name that isn't found is skipped without an error.
void AddRims(GameObject& root, const CarModelSpec& s) {
  for (const char* wheel : {"FL_WheelModel", "FR_WheelModel", "RL_WheelModel", "RR_WheelModel"}) {
    engine::Transform* model = root.transform()->Find(wheel);
    if (!model) continue;
    model->gameObject()->AddComponent<CarRims>();
    for (int id = 0; id < kRimsCount; ++id) {
      GameObject* rim = GameObject::Create("Rims" + std::to_string(id), model);
      rim->AddComponent<Rims>()->Id = id;
      rim->AddComponent<engine::MeshRenderer>();
      // The default must lie in 0 to kRimsCount - 1. With 2, "Rims0" and "Rims1" are hidden and
      // "Rims2" shows; with 3, no rim would be active.
      rim->SetActive(id == s.defaultRims);
    }
  }
}


}  // namespace

const std::vector<CarModelSpec>& Specs() { return kSpecs; }

// The order matters: BuildCar creates the body, wheels, shell and DisassembleManager that the
// later lines look up and change, so it has to run first.
void BuildCarModel(GameObject& root, const CarModelSpec& s) {
  cars::CarOptions options;
  options.withPlayerScript = false;  // the spawner marks the player's car in the modes that need it
  cars::BuildCar(root, options, [](GameObject& car) { return car.AddComponent<CarPhysicsController>(); });
  // Replaces the kBodyMass that BuildCar has just set; the load below is the ratio between the
  // two.
  root.GetComponent<engine::Rigidbody>()->SetMass(s.mass);
  // Springs and dampers grow with the mass, so every model rides and rolls like the shared car.
  const float load = s.mass / cars::kBodyMass;
  // Scaling spring and damper by the same factor as the mass keeps both the sag under the car's
  // weight and the damping ratio unchanged. At 1500 kg the factor is 1500 / 1200 = 1.25, at 1000
  // kg about 0.83. The values are multiplied in place, so this must run once per built car.
  for (engine::WheelCollider* w : root.GetComponentsInChildren<engine::WheelCollider>(true)) {
    w->suspensionSpring.spring *= load;
    w->suspensionSpring.damper *= load;
  }
  // Only the shell is scaled, with the mesh and collider on it; parts and wheels hang from the
  // root and keep their size and place. At a width factor of 1.04 the body's side moves from 0.9
  // to 0.936, still inside the door's outer face at 0.955.
  if (engine::Transform* shell = root.transform()->Find("Body")) shell->SetLocalScale(s.proportions);
  // BuildCar gives this same material to the shell's renderer, so colouring it through the manager
  // paints the visible body. Both the main colour and "_ColorPaint" are set, so that the two
  // agree.
  if (auto* dm = root.GetComponent<DisassembleManager>(); dm && dm->BodyProgDamageMaterial) {
    dm->BodyProgDamageMaterial->SetColor(s.paint);
    dm->BodyProgDamageMaterial->SetColor("_ColorPaint", s.paint);
  }
  root.AddComponent<OnlineSkinner>()->skins = SkinsOf(s);
  // Online the same model is the networked car: its view, its skin and its moving state.
  root.AddComponent<engine::net::NetworkedView>();
  root.AddComponent<OnlineSkinSync>();
  root.AddComponent<CarStateSync>();
  // Needs the wheel models, so it must follow BuildCar.
  AddRims(root, s);
  cars::AddDummy(root);

  // The eye point is a child of the car and so rides with it. Its x of -0.4 matches the seated
  // dummy's in AddDummy; move both together if the driver's side changes.
  GameObject* eye = GameObject::Create("DriverView", root.transform());
  eye->transform()->SetLocalPosition({-0.4f, 0.55f, 0.1f});
  root.AddComponent<VehicleViewConfig>()->driverView = eye->transform();

  // The table's stats are copied as the car's original values. They are independent of the physics
  // above, where only the mass is used.
  auto* stats = root.AddComponent<CarStats>();
  stats->CarModel = s.model;
  stats->LevelRequired = s.levelRequired;
  stats->OriginalEngineValue = s.engine;
  stats->OriginalNitroValue = s.nitro;
  stats->OriginalControlValue = s.control;
  stats->OriginalDurabilityValue = s.durability;
  stats->CarCost = s.cost;
  stats->DefaultRimsId = s.defaultRims;
  // A car that costs nothing offers no test drive: L04 at 0 gets false, L06 at 2500 gets true.
  stats->TestDriveAvailable = s.cost > 0.f;
}

// The suffix keeps the garage prefab's name apart from the driving one. Prefab registration and
// the records both take the name from here, so they can't drift apart.
std::string GarageModelName(const std::string& id) { return id + " Garage"; }

void BuildGarageModel(GameObject& root, const CarModelSpec& s) {
  BuildCarModel(root, s);
  // It stands on the menu's stand: no physics, no driving.
  if (auto* body = root.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  // Disabled rather than removed, so code that looks up these components on a garage car still
  // finds them.
  if (auto* car = root.GetComponent<CarPhysicsController>()) car->SetEnabled(false);
  if (auto* health = root.GetComponent<CarHealth>()) health->SetEnabled(false);
}

// Registers builders only; a car is put together when its prefab's builder runs.
void RegisterCarModels() {
  cars::RegisterCarResources();
  for (size_t i = 0; i < kSpecs.size(); ++i) {
    // The builders run after this loop has ended, so each captures its own copy of the spec by
    // value.
    const CarModelSpec spec = kSpecs[i];
    engine::Resources::RegisterPrefab(spec.id, [spec](GameObject& root) { BuildCarModel(root, spec); });
    engine::Resources::RegisterPrefab(GarageModelName(spec.id), [spec](GameObject& root) { BuildGarageModel(root, spec); });
    std::string id = spec.id;
    // Record numbers start at 1: index 0 (L04) becomes "PrefabCar 1" and index 30 (Veyron)
    // "PrefabCar 31". Inserting or moving a table row renumbers the records after it. A record
    // holds the two names, not the models themselves.
    engine::Resources::RegisterRecord<CarTemplateInfos>(kRecordPrefix + std::to_string(i + 1), [id] {
      auto record = std::make_shared<CarTemplateInfos>();
      record->CarInGameName = id;
      record->carGarage = GarageModelName(id);
      return record;
    });
  }
}

}  // namespace scenes::carmodels
