#pragma once
// The arena menu's garage shop: the car entries built from their records, the shown car's garage model
// with its stat bars and skins, browsing, and the selection stored under "CurrentCar" (which every arena
// level spawns). Open cars become the selected car the moment they are shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/arenashop/CarItem.h"
#include "game/garage/arenashop/ShopRecords.h"

class DisassembleManager;
class StrategyOpenPopup;
class LockItemBuy;

// One stat row of the shop.
class Spec : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> specName;
  std::vector<engine::Ref<engine::GameObject>> dots;
  engine::Ref<engine::Image> fill;
  std::string_view TypeName() const override { return "Spec"; }
};

// The drivable car templates in the shop's car order.
class CarsCatalog : public engine::Component {
 public:
  static inline engine::Ref<CarsCatalog> Instance;
  std::vector<std::shared_ptr<const engine::Prefab>> playerPrefabs;
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "CarsCatalog"; }
};

class ShopManager : public engine::Component {
 public:
  static inline engine::Ref<ShopManager> Instance;
  static constexpr const char* kCurrentCarKey = "CurrentCar";
  static constexpr const char* kRecordPrefix = "PrefabCar ";

  std::vector<std::shared_ptr<const CarInfo>> infos;
  std::vector<engine::Ref<CarItem>> cars;
  engine::Ref<engine::Transform> carSelector;
  int currentCar = 0;
  engine::Ref<engine::Text> available;
  engine::Ref<engine::Text> carName;
  std::vector<engine::Ref<Spec>> specs;
  std::vector<int> carsForLootboxIndexes;
  std::vector<engine::Ref<engine::GameObject>> carsGarage;
  engine::Ref<engine::Text> garageName;
  int showedCar = 0;
  bool isFreeCars = false;
  engine::Ref<engine::Transform> garageCarRoot;
  engine::Ref<engine::GameObject> garageGui;
  engine::Ref<StrategyOpenPopup> btnShop;  // opens the currency shop; used when the player is short
  std::vector<engine::Ref<engine::GameObject>> garageShow, garageHide;
  engine::Ref<DisassembleManager> dm;
  engine::Ref<engine::GameObject> carPrefab;
  engine::Ref<engine::GameObject> btnSelect, btnSelectOff;
  engine::Ref<LockItemBuy> btnBuy;

  // Skins of the shown car.
  engine::Ref<engine::GameObject> skinOverfolder, skinGroup;
  engine::Ref<engine::GameObject> btnSkinAds, btnSkinSilver, btnSkinGold, btnSkinKills;
  engine::Ref<engine::Text> txtSkinSilver, txtSkinGold, txtSkinKills, skinName;
  int currentSkin = 0;
  int currentSkinPrice = 0;
  bool isCurrentSkinUnlock = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "ShopManager"; }

  void SelectCar(int j);
  int FindCarForLootbox();
  void ShowGarage();
  void HideGarage();
  void SetGarageCar();
  void GarageLeft();
  void GarageRight();
  void ClickGarageCar(int index);
  void GaragePlay();
  void UpdateBtns();
  void BtnRate() {}
  void btnLoot() {}
  void BtnAds() {}

  void SkinUp();
  void SkinDown();
  void BtnSkinBuySilver();
  void BtnSkinBuyGold();
  void BtnSkinBuyAds();
  void SetSkinGroup();
  void ShowSkin();
  void UpdateSkinBtns();
  void UnlockTheSkin();
  void SkinAdsWatched(int car, int skin);

  // "Car" + car + "_Skin".
  static std::string SkinKey(int car);
  int CarCount() const { return static_cast<int>(cars.size()); }
  bool IsCarOpen(int car) const;

 private:
  const CarSkinInfo* Skin(int car, int skin) const;
  bool IsSkinOpen(const CarSkinInfo& skin) const;
  void UnlockSkin(int car, int skin);
  void BindEntries();
};
