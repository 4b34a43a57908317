// The showroom: the 31 car models on the turntable under a self-turning orbit camera, with the
// garage's own unlock routes authored per car.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/vehicle/CarSelectionCamera.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/garage/crashgarage/MenuCameraRotationController.h"
#include "game/vehicle/carstats/CarStats.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/garage/GarageKit.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

// The cars whose way to open differs from money at their level (with a test drive when they cost money).
struct UnlockRoute {
  const char* car;
  bool adsOnly;
  bool testDrive;
  bool review;
  int videos;
};
constexpr UnlockRoute kRoutes[] = {
    {"Golf", false, true, false, 3},      // test drive first, then three videos
    {"Eagle", true, false, false, 2},     // no price: two videos
    {"U452", false, false, true, 0},      // opens by visiting the store page
    {"Spider", false, true, false, 5},
};

void ApplyRoute(CarStats& stats) {
  for (const UnlockRoute& r : kRoutes) {
    if (stats.CarName() != r.car) continue;
    stats.AdsOnlyBought = r.adsOnly;
    stats.TestDriveAvailable = r.testDrive;
    stats.OpenWithReview = r.review;
    stats.adsRequiredToWatch = r.videos;
  }
}

}  // namespace

void BuildShowroom(GarageUi& ui) {
  crashtests::Block("ShowroomFloor", {0, -0.5f, 0}, {40, 1, 40}, "Plane");

  GameObject* showroom = GameObject::Create("Showroom");
  GameObject* turntable = GameObject::Create("SpawnPosition", showroom->transform());
  turntable->transform()->SetPosition({0, 0.6f, 0});
  for (const carmodels::CarModelSpec& spec : carmodels::Specs()) {
    GameObject* car = GameObject::Create(spec.id, turntable->transform());
    car->transform()->SetLocalPosition({0, 0, 0});
    carmodels::BuildCarModel(*car, spec);
    if (auto* stats = car->GetComponent<CarStats>()) ApplyRoute(*stats);
    car->SetActive(false);
  }

  GameObject* cam = GameObject::Create("ShowroomCamera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->backgroundColor = {0.12f, 0.13f, 0.17f, 1.f};
  auto* orbit = cam->AddComponent<engine::CarSelectionCamera>();
  orbit->distance = 7.5f;
  orbit->height = 2.2f;
  auto* rotation = cam->AddComponent<MenuCameraRotationController>();
  rotation->garageStatusEvent = ui.garageStatus;
  rotation->Awake();  // listens from the channel set just now

  auto* selection = showroom->AddComponent<CarSelectionExample>();
  selection->spawnPosition = turntable->transform();
  selection->carCamera = orbit;
  selection->Awake();  // collects the cars added above
  ui.showroom = selection;
}

}  // namespace scenes::garage
