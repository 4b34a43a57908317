// Map coins: made only where not yet collected, paid twice the coin reward once, remembered per map
// and saved at once; the small HUD controls beside them, and the health bar over a computer car.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/modes/BotHPSlider.h"
#include "game/modes/mapcoins/CoinsContainer.h"
#include "game/modes/mapcoins/HudControls.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "game/profile/oddscripts/GameData.h"
#include "tests/game/modes/FreeModeRig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using namespace freemode_test;

// Runs map coins, the fall zone and the driving buttons in a scene whose name is part of the keys
// the coins are stored under. Stored values are written before the coin container is switched on,
// because it reads them when it makes its coins. Triggers and buttons are then called directly
// rather than through physics or touch input. Results are read back from stored values, the
// progress label and the objects left in the scene. The bot health bar is checked at the end with
// a plain fixture of its own.
class MapCoinsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::Register("NEWFREEMODE", [](engine::Scene&) { Services(); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("NEWFREEMODE"));
    Frames(1);
  }
  // A container of `n` coins 10 units apart and its progress label.
  CoinsContainer* Coins(int n) {
    GameObject* g = GameObject::Create("Coins");
    g->SetActive(false);
    auto* coins = g->AddComponent<CoinsContainer>();
    coins->coinPrefab = engine::Resources::Load<engine::Prefab>("FreeModeCoin");
    // Coin i stands at x = 10 * i, so its position alone tells which number it should carry.
    for (int i = 0; i < n; ++i) coins->coinsPositions.push_back({10.f * static_cast<float>(i), 0, 0});
    GameObject* label = GameObject::Create("Progress");
    GameObject::Create("Text", label->transform())->AddComponent<engine::Text>();
    // The label is made before the container is switched on, so it is there to show the count from
    // the start.
    label->AddComponent<CoinsProgress>();
    g->SetActive(true);
    Frames(1);
    return coins;
  }
  static std::string Progress() { return GameObject::Find("Progress/Text")->GetComponent<engine::Text>()->text(); }
};

TEST_F(MapCoinsTest, OnlyCoinsNotYetCollectedAreMadeAndTheCountStands) {
  // Each number makes a key such as coin_4_collected_map_NEWFREEMODE; with three of the ten
  // marked, seven coins remain to be made.
  for (int n : {1, 4, 7}) PlayerPrefs::SetInt("coin_" + std::to_string(n) + "_collected_map_NEWFREEMODE", 1);
  // The total is stored apart from the single coins' marks, so both are set here and agree.
  PlayerPrefs::SetInt("coins_collected_on_map_NEWFREEMODE", 3);
  CoinsContainer* coins = Coins(10);
  EXPECT_EQ(coins->spawnedCoins.size(), 7u);
  for (auto& c : coins->spawnedCoins) {
    EXPECT_TRUE(c->CoinNumber != 1 && c->CoinNumber != 4 && c->CoinNumber != 7);
    // A coin keeps its number from the full list even when earlier ones are skipped: number 5 must
    // be at x = 50, not at the place of the third coin made.
    EXPECT_EQ(c->transform()->position().x, 10.f * static_cast<float>(c->CoinNumber));
  }
  // The total covers all positions, not just the seven coins made, or the label would read 3/7.
  EXPECT_EQ(coins->TotalCoinsCount(), 10);
  EXPECT_EQ(Progress(), "3/10");
}

TEST_F(MapCoinsTest, ACoinPaysTwiceItsRewardOnceStoresItselfAndSavesTheProfile) {
  CarPhysicsController* car = HeldPlayerCar();
  CoinsContainer* coins = Coins(6);
  GameData::SetMoney(50.f);
  // The key is deleted after the money is set, so finding it later proves that collecting the coin
  // saved the profile.
  PlayerPrefs::DeleteKey("SavedValues");
  // No coin is marked as collected yet, so index 4 in the list is also coin number 4.
  CoinTrigger* four = coins->spawnedCoins[4].get();
  auto* body = car->GetComponent<engine::Collider>();
  four->OnTriggerEnter(body);
  four->OnTriggerEnter(body);  // a second collider of the same car in the same step
  EXPECT_EQ(PlayerPrefs::GetInt("coin_4_collected_map_NEWFREEMODE"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("coins_collected_on_map_NEWFREEMODE"), 1);
  // The coin pays 1000 on top of the 50; paying again for the second collider would give 2050.
  EXPECT_FLOAT_EQ(GameData::Money(), 1050.f);
  EXPECT_TRUE(PlayerPrefs::HasKey("SavedValues")) << "the money a coin pays is saved with it";
  EXPECT_EQ(Progress(), "1/6");
  // The coin's object is counted only after a frame has passed, when one of the six is gone.
  Frames(1);
  EXPECT_EQ(GameObject::Find("Coins")->transform()->childCount(), 5);
}

TEST_F(MapCoinsTest, OnlyThePlayersCarCollects) {
  CoinsContainer* coins = Coins(2);
  GameObject* other = GameObject::Create("Bot");
  // The collider itself is ordinary; what matters is that it belongs to an object that is not the
  // player's car.
  other->SetTag("AI");
  auto* sphere = other->AddComponent<engine::SphereCollider>();
  coins->spawnedCoins[0]->OnTriggerEnter(sphere);
  EXPECT_FALSE(coins->spawnedCoins[0]->isCollected);
  EXPECT_EQ(coins->CoinsCollectedCount(), 0);
}

TEST_F(MapCoinsTest, TheRespawnZoneMovesCarBodiesButNotDetectionSpheres) {
  // The level's one player spawn point, read by the car container when it is made.
  auto* proxy = GameObject::Create("SpawnPoints")->AddComponent<SpawnPointProxy>();
  // The spawn point has to be in the list before the player's car is made, since it is read at
  // that time.
  GameObject* spawn = GameObject::Create("PlayerSpawn", proxy->transform());
  spawn->transform()->SetPosition({-50, 2, -50});
  proxy->playerSpawnPosition.emplace_back(spawn->transform());
  CarPhysicsController* car = HeldPlayerCar({30, 1, 30});
  car->transform()->SetPosition({30, -15, 30});  // fallen off the map
  GameObject* detector = GameObject::Create("Detector", car->transform());
  auto* sphere = detector->AddComponent<engine::SphereCollider>();
  // The sphere hangs under the car, so the zone could reach the car through it; being a trigger is
  // what sets it apart from the body.
  sphere->SetIsTrigger(true);
  auto* zone = GameObject::Create("FallZone")->AddComponent<RespawnBotTrigger>();
  // The sphere goes first, while the car is still at x = 30, so a wrong move would be seen before
  // the body causes the right one.
  zone->OnTriggerEnter(sphere);
  EXPECT_EQ(car->transform()->position().x, 30.f) << "a computer driver's sphere moves nothing";
  zone->OnTriggerEnter(car->GetComponent<engine::Collider>());
  EXPECT_EQ(car->transform()->position(), (engine::Vector3{-50, 2, -50}));
}

TEST_F(MapCoinsTest, APressedDrivingButtonMovesAndDarkensOnceAndComesBack) {
  GameObject* face = engine::CreateUiObject("Gas");
  auto* image = face->AddComponent<engine::Image>();
  face->SetActive(false);
  auto* look = face->AddComponent<ControlButtonClicked>();
  look->graphic = image;
  look->offset = {4, -6};
  look->isInverse = true;
  face->SetActive(true);
  engine::PointerEventData e;
  look->OnPointerDown(e);
  look->OnPointerDown(e);  // already pressed: nothing more
  // The inverse flag turns only x around: {4, -6} moves the button by {-4, -6}. Applying the
  // second press as well would give {-8, -12}.
  EXPECT_EQ(engine::RectOf(face)->anchoredPosition(), (engine::Vector2{-4, -6}));
  EXPECT_EQ(image->color, look->pressedColor);
  look->OnPointerUp(e);
  EXPECT_EQ(engine::RectOf(face)->anchoredPosition(), (engine::Vector2{0, 0}));
  EXPECT_EQ(image->color, look->unpressedColor);
}

TEST_F(MapCoinsTest, TheDrivingButtonShowsTheCarsPictureOrTheSecondEntrys) {
  struct Case {
    const char* car;
    const char* sprite;
  };
  // Golf is named in the first entry, while KNIGHT and Veyron are in neither and fall back to the
  // second entry's picture.
  for (Case c : {Case{"Golf", "Small"}, Case{"KNIGHT", "Big"}, Case{"Veyron", "Big"}}) {
    // The player's car is set before the control is switched on, because the picture is chosen
    // from it then.
    GameData::SetPlayerCar(c.car);
    GameObject* g = GameObject::Create("Control");
    g->SetActive(false);
    auto* view = g->AddComponent<ControlButtonView>();
    view->controlImage = g->AddComponent<engine::Image>();
    view->spriteWithIds = {{{"Golf", "Tocus"}, engine::Sprite::Create("Small")},
                           {{"Van_1"}, engine::Sprite::Create("Big")}};
    g->SetActive(true);
    EXPECT_EQ(view->controlImage->spriteName(), c.sprite) << c.car;
  }
}

}  // namespace

namespace {

// It adds nothing to the engine fixture, so the health bar runs without the coin scene and its
// services.
class BotHealthBarTest : public engine::test::EngineTest {};

TEST_F(BotHealthBarTest, TheSliderJumpsAndTheDamageFillFollowsASecondLater) {
  GameObject* bar = GameObject::Create("HealthBar");
  auto* hp = bar->AddComponent<BotHPSlider>();
  hp->_slider = bar->AddComponent<engine::Slider>();
  // The slider starts full without telling any listener, so the first real change is the call
  // under test.
  hp->_slider->SetValueWithoutNotify(1.f);
  hp->_damageImage = GameObject::Create("Damage", bar->transform())->AddComponent<engine::Image>();
  hp->UpdateSliderValue(0.4f);
  EXPECT_FLOAT_EQ(hp->_slider->value(), 0.4f);
  // At 60 frames a second, 55 frames stay just under the one-second wait; the 25 that follow bring
  // it to 80, enough for the fill to reach 0.4.
  Frames(55);
  EXPECT_FLOAT_EQ(hp->_damageImage->fillAmount(), 1.f) << "the fill waits a second";
  Frames(25);
  EXPECT_NEAR(hp->_damageImage->fillAmount(), 0.4f, 1e-4f);
  hp->DestroyCanvas();
  Frames(1);
  EXPECT_FALSE(GameObject::Find("HealthBar"));
}

}  // namespace
