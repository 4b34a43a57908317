/*
 * Gives the arena shop tests a complete shop made in code. SetUp clears the static state of
 * adverts, links and analytics and starts recording sounds; Build then turns a list of CarSpec
 * into records, models, price containers, tiles and locks, and activates the shop last. Afterwards
 * the helpers reach a car by its index or read results straight from PlayerPrefs, past the shop's
 * own objects. SetUp must run before Build, and Build before any helper that uses shop or buy.
 */
#pragma once
// A small arena shop built by hand: a few car entries with their locks and records, garage models that
// can be painted, the menu's currency holder, and the sounds and analytics events it produced.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/media/Material.h"
#include "engine/ui/Image.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/garage/arenashop/CarItem.h"
#include "game/garage/arenashop/LockItemBuy.h"
#include "game/garage/arenashop/ShopManager.h"
#include "game/profile/ArenaLinks.h"
#include "game/profile/CurrencyManager.h"
#include "game/profile/InGameCurrency.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/InterfaceSounds.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "tests/support/EngineTest.h"

namespace shop_test {

// What a test has to say about one car; its place in the list passed to Build becomes its index.
// The defaults leave it locked and without skins.
struct CarSpec {
  PriceType type;
  int price;
  bool isUnlocked = false;
  std::vector<std::shared_ptr<const CarSkinInfo>> skins = {};
  // Two values, matching the two stat rows that Build creates.
  std::vector<int> stats = {5, 5};
};

// Makes a skin record whose storage key and event name are both the given key, so a test can look
// up either by the same string.
inline std::shared_ptr<const CarSkinInfo> Skin(PriceType type, int price, const std::string& key, engine::Color c = {1, 1, 1, 1}) {
  auto s = std::make_shared<CarSkinInfo>();
  s->priceType = type;
  s->price = price;
  s->prefsName = key;
  s->analythicName = key;
  s->tex = key + "_tex";
  s->color = c;
  return s;
}

class ShopTest : public engine::test::EngineTest {
 protected:
  // The static state is reset before the components are created, so they start without anything
  // left by an earlier test.
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    ArenaLinks::ResetForTests();
    engine::AnalyticsSdk::ResetForTests();
    // The callback holds a pointer to this fixture, so TearDown has to clear it before the fixture
    // goes away.
    InterfaceSounds::player = [this](InterfaceSound s) { sounds.push_back(s); };
    engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    engine::GameObject::Create("Wallet")->AddComponent<RewardedVideoController>();
  }
  void TearDown() override {
    InterfaceSounds::player = {};
    ArenaLinks::ResetForTests();
    EngineTest::TearDown();
  }

  // Registers "PrefabCar 1".. and a paintable garage model for each car, then builds the shop.
  ShopManager* Build(const std::vector<CarSpec>& specs) {
    for (size_t i = 0; i < specs.size(); ++i) {
      const std::string model = "Garage" + std::to_string(i);
      // A test may call Build several times, as the loop over stored video counts does, so models
      // that are already registered are skipped.
      if (engine::Resources::Exists(model)) continue;
      // The record names count from 1 and the models from 0: car 0 is "PrefabCar 1" and uses
      // "Garage0". The name is captured by value because the callback can run after this loop has
      // ended.
      engine::Resources::RegisterRecord<CarTemplateInfos>("PrefabCar " + std::to_string(i + 1), [model] {
        auto r = std::make_shared<CarTemplateInfos>();
        r->CarInGameName = model;
        r->carGarage = model;
        return r;
      });
      engine::Resources::RegisterPrefab(model, [](engine::GameObject& root) {
        // The material is created inside the callback, so each model gets its own and painting one
        // leaves the others alone.
        root.AddComponent<DisassembleManager>()->BodyProgDamageMaterial = engine::Material::Create("Body", "CarPaintDamage");
      });
    }
    root = engine::GameObject::Create("GarageCarRoot");
    auto* buyGo = engine::GameObject::Create("Buy");
    buy = buyGo->AddComponent<LockItemBuy>();
    // The tests address the containers by index, so this order matters: 0 coins, 1 adverts, 2
    // kills, 3 gold, 4 rating.
    for (const char* c : {"Coins", "Ads", "Kills", "Gold", "Rate"}) containers.emplace_back(engine::GameObject::Create(c, buyGo->transform()));
    buy->coinsContainer = containers[0];
    buy->adsContainer = containers[1];
    buy->killContainer = containers[2];
    buy->goldContainer = containers[3];
    buy->rateContainer = containers[4];
    buy->priceAdsTxt = engine::GameObject::Create("AdsPrice", buyGo->transform())->AddComponent<engine::Text>();
    auto* shopGo = engine::GameObject::Create("Shop");
    shopGo->SetActive(false);  // bound in one go, as a loaded scene wakes it
    shop = shopGo->AddComponent<ShopManager>();
    shop->garageCarRoot = root->transform();
    shop->btnBuy = buy;
    shop->btnSelect = engine::GameObject::Create("Select");
    shop->skinGroup = engine::GameObject::Create("Skins");
    shop->btnSkinSilver = engine::GameObject::Create("SkinSilver");
    shop->btnSkinAds = engine::GameObject::Create("SkinAds");
    shop->btnSkinKills = engine::GameObject::Create("SkinKills");
    shop->skinName = engine::GameObject::Create("SkinName")->AddComponent<engine::Text>();
    for (const char* stat : {"Stat0", "Stat1"}) {
      auto* row = engine::GameObject::Create(stat)->AddComponent<Spec>();
      row->fill = engine::GameObject::Create("Fill", row->transform())->AddComponent<engine::Image>();
      shop->specs.emplace_back(row);
    }
    // Infos and tiles are added in the same pass, so index i means the same car in both lists. It
    // also gives the names the tests check: "ShopCar_1" in storage and "car1" in events.
    for (size_t i = 0; i < specs.size(); ++i) {
      auto info = std::make_shared<CarInfo>();
      info->priceType = specs[i].type;
      info->price = specs[i].price;
      info->isUnlocked = specs[i].isUnlocked;
      info->stats = specs[i].stats;
      info->skins = specs[i].skins;
      info->analythicName = "car" + std::to_string(i);
      info->prefsName = "ShopCar_" + std::to_string(i);
      info->descriptionName = "Car " + std::to_string(i);
      shop->infos.push_back(info);
      auto* tile = engine::GameObject::Create("Car" + std::to_string(i));
      auto* item = tile->AddComponent<CarItem>();
      auto* lock = engine::GameObject::Create("Lock", tile->transform())->AddComponent<LockItem>();
      lock->priceAdsTxt = engine::GameObject::Create("AdsPrice", lock->transform())->AddComponent<engine::Text>();
      item->myLockItem = lock;
      shop->cars.emplace_back(item);
    }
    // Everything the shop reads on waking must be assigned above this line. The frame then lets
    // the remaining start-up work run before the test goes on.
    shopGo->SetActive(true);
    engine::Loop::StepFrame(1.f / 60.f);
    return shop;
  }

  static int Coins() { return engine::PlayerPrefs::GetInt("shopcurrency", 0); }
  static int Crystals() { return engine::PlayerPrefs::GetInt("shopcrystals", 0); }
  static void SetCoins(int c) { engine::PlayerPrefs::SetInt("shopcurrency", c); }
  static std::vector<std::string> Events() { return engine::AnalyticsSdk::LoggedNames(); }
  // Counts exact matches, so "Get_car1" does not include "AD_Get_car1".
  static int CountOf(const std::string& event) {
    int n = 0;
    for (const auto& e : Events()) n += e == event;
    return n;
  }
  // Gives -1 if no car was ever selected, which keeps that apart from car 0.
  static int Selected() { return engine::PlayerPrefs::GetInt("CurrentCar", -1); }
  // The index is not checked; it must be below the number of specs given to Build.
  CarItem& Car(int i) { return *shop->cars[static_cast<size_t>(i)]; }
  LockItem& Lock(int i) { return *Car(i).myLockItem; }
  bool BuyShown() const { return buy->gameObject()->activeSelf(); }
  // Reads the colour from the material of the car's garage model, so it shows what was really
  // painted and not what the skin record asks for.
  engine::Color ModelPaint(int i) const {
    auto* dm = shop->carsGarage[static_cast<size_t>(i)]->GetComponent<DisassembleManager>();
    return dm->BodyProgDamageMaterial->GetColor("_ColorPaint");
  }

  std::vector<InterfaceSound> sounds;
  // These pointers are set by Build and replaced by the next Build, so references taken from an
  // earlier shop do not follow.
  ShopManager* shop = nullptr;
  LockItemBuy* buy = nullptr;
  engine::GameObject* root = nullptr;
  std::vector<engine::Ref<engine::GameObject>> containers;
};

}  // namespace shop_test
