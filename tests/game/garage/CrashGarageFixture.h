#pragma once
// A small crash-test garage: the profile, a showroom of four cars of the constants table with their
// stats (and three rim sets each), the stats panel and the advert stand-ins with the no-video notice and
// the no-internet popup.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/popups/TextNotification.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/carstats/CarRims.h"
#include "game/vehicle/carstats/CarStats.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

namespace garage_test {

// One row of the car table. The engine value, price and level go straight into the car's CarStats;
// nitro, control and durability are the same constants for each car, so tests can tell cars apart
// only by these columns.
struct CarSpec {
  const char* name;
  float engine;
  float cost;
  int level;
};
// KNIGHT and L08 are open from the start.
inline constexpr CarSpec kCars[] = {{"KNIGHT", 170, 0, 1}, {"L06", 145, 2500, 1}, {"L4x4", 135, 4000, 2}, {"Golf", 100, 6000, 2}};

class CrashGarage : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test_support::ResetServiceStandIns();
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    engine::GameObject* turntable = engine::GameObject::Create("SpawnPosition");
    for (const CarSpec& c : kCars) {
      auto* ctrl = engine::test::BuildCar<CarPhysicsController>(c.name, {0, 0.5f, 0});
      engine::GameObject* root = ctrl->gameObject();
      // Switched off before parenting, so no car is on display until the showroom picks one.
      root->SetActive(false);
      root->transform()->SetParent(turntable->transform(), true);
      engine::GameObject* set = engine::GameObject::Create("RimSet", root->transform());
      set->AddComponent<CarRims>();
      for (int id = 0; id < 3; ++id) {
        engine::GameObject::Create("Rim" + std::to_string(id), set->transform())->AddComponent<Rims>()->Id = id;
      }
      auto* stats = root->AddComponent<CarStats>();
      stats->CarModel = c.name;
      stats->OriginalEngineValue = c.engine;
      stats->OriginalNitroValue = 100;
      stats->OriginalControlValue = 30;
      stats->OriginalDurabilityValue = 120;
      stats->CarCost = c.cost;
      stats->LevelRequired = c.level;
      // A price of 0 means no test drive: KNIGHT gets false, while L06, L4x4 and Golf get true.
      stats->TestDriveAvailable = c.cost > 0;
    }
    showroom = engine::GameObject::Create("Showroom")->AddComponent<CarSelectionExample>();
    showroom->spawnPosition = turntable->transform();
    // Called by hand because spawnPosition could be linked only after the component was added; the
    // cars must already hang under the turntable here.
    showroom->Awake();
    auto* offline = engine::GameObject::Create("NoInternet")->AddComponent<NoInternetPopup>();
    offline->popup = engine::GameObject::Create("Popup", offline->transform());
    offline->popup->SetActive(false);
    engine::GameObject* notice = engine::GameObject::Create("NoAds");
    notice->AddComponent<NoAdsLoaded>()->canvasGroup = notice->AddComponent<engine::CanvasGroup>();
    engine::GameObject* toast = engine::GameObject::Create("Toast");
    auto* text = toast->AddComponent<TextNotification>();
    text->message = engine::GameObject::Create("Message", toast->transform())->AddComponent<engine::Text>();
    // Gives the new components a frame to start before the test body runs.
    Frames(1);
  }
  void TearDown() override {
    // The advert manager's static state outlives the scene objects, so it is reset here to keep
    // one test's adverts from reaching the next.
    AdsManager::ResetForTests();
    EngineTest::TearDown();
  }
  CarStats* Shown() const { return showroom->CurrentCarStats(); }
  static engine::Text* Label(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
  }
  // The image goes on before the button, so the button has its graphic on the same object.
  static engine::Button* ButtonNamed(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->AddComponent<engine::Image>();
    return g->AddComponent<engine::Button>();
  }

  CarSelectionExample* showroom = nullptr;
};

}  // namespace garage_test
