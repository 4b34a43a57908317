#pragma once
// The strip of car buttons under the showroom: a tap shows that car; an open car becomes the
// player's car at once, a locked one shows its lock. The count view reads "position/number".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class GarageCarSelectPanel;

class CarSelectItem : public engine::Component {
 public:
  std::string CarName;
  bool IsNewCar = false;
  engine::Ref<engine::Image> carImage, selectedCarImage;
  int carNum = 1;  // 1-based place on the strip
  engine::Ref<engine::Text> carModelText;
  std::shared_ptr<const engine::Sprite> ChosenSprite, UnchosenSprite, BlockedSprite;
  engine::Ref<engine::GameObject> Lock, NewBadge;
  std::string clickSound = "Click";

  bool isChosen() const { return _isChosen; }
  void SetChosenSprite() { SetRawStatus(true, false); }
  void SetUnchosenSprite() { SetRawStatus(false, false); }
  void SetBlockedSprite() { SetRawStatus(false, true); }
  void ShowLock();
  void HideLock();
  // The button's action.
  void SelectCar();

  void Awake() override;
  std::string_view TypeName() const override { return "CarSelectItem"; }

 private:
  void SetRawStatus(bool isChosen, bool isLocked);
  bool _isChosen = false;
};

class CarSelectScroll : public engine::Component {
 public:
  static inline engine::Ref<CarSelectScroll> Instance;

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Transform> contentPanel;
  engine::Ref<GarageCarSelectPanel> garageCarSelectPanel;
  engine::Ref<engine::Text> selectedCarCountView;

  CarSelectItem* SelectedCar() const { return selectedCar.get(); }
  const std::vector<engine::Ref<CarSelectItem>>& Items() const { return _carSelectItems; }

  void ResetCarItems();
  void SetCarNum();
  void MoveCarSliderToSelectedCarIndex(const std::string& carName);
  void MoveCarSliderToSelectedCarIndex();
  void Reselect();
  void SelectCar(CarSelectItem* item);
  void CheckCarLock();

  void Awake() override { Instance = this; }
  void OnEnable() override { Refresh(); }
  // Once more on the first frame: the showroom picks its car then.
  void Start() override { Refresh(); }
  // The canvas draws no clipping: only buttons wholly inside the strip's view show and take taps.
  void LateUpdate() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CarSelectScroll"; }

 private:
  void Refresh();
  void ShowCount(const CarSelectItem& item);
  engine::Ref<CarSelectItem> selectedCar;
  std::vector<engine::Ref<CarSelectItem>> _carSelectItems;
};
