#pragma once
// Holders of the shop coins and crystals: RewardedVideoController in the menu and shop (a coin result
// below zero becomes zero) and InGameCurrency in arena levels (round rewards, the repair of the current
// car, the rewarded doubling of a round's reward). Both animate their coin labels towards the held
// amount in real time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/ArenaLinks.h"
#include "game/profile/ShopWallet.h"

class CurrencyHolder : public engine::Component {
 public:
  int currency = 0;
  int crystals = 0;
  float showedCurrencyValue = 0;
  float currencyUpdateSpeed = 100;
  std::vector<ICurrencyLabel*> currencyLabels;  // scene data: every label shows the animated coins
  ICurrencyLabel* crystalsLabel = nullptr;

  int AddCurrency(int value, bool isAddAchievement);
  virtual int AddCrystals(int value);
  void SaveCurrency();
  bool CanBuy(int price);
  bool CanBuyForCrystals(int price);
  // Removes val coins when they are there; a spend that cannot be paid changes nothing.
  virtual bool SpendCoins(int val);
  bool SpendCrystals(int val);

  void Awake() override;
  void Update() override;

 protected:
  explicit CurrencyHolder(bool clampAtZero) : clampAtZero_(clampAtZero) {}
  virtual void RaiseCurrencyChange(int value) = 0;
  virtual void AfterSave() {}
  void Refresh();

 private:
  bool clampAtZero_;
};

class RewardedVideoController : public CurrencyHolder {
 public:
  RewardedVideoController() : CurrencyHolder(true) {}
  static inline engine::Ref<RewardedVideoController> Instance;
  static inline std::vector<std::function<void(int)>> OnCurrencyChange;
  static inline std::vector<std::function<void()>> OnRewardedVideoControllerLoad;
  void Awake() override;
  void Start() override;
  void Update() override;
  // A rewarded video through the shared reward delegate; the caller subscribed its reward first.
  void ShowVideoBanner();

 protected:
  void RaiseCurrencyChange(int value) override;
};

class InGameCurrency : public CurrencyHolder {
 public:
  static constexpr int kRepairPrice = 300;

  InGameCurrency() : CurrencyHolder(false) {}
  static inline engine::Ref<InGameCurrency> Instance;
  static inline std::vector<std::function<void(int)>> OnCurrencyChange;
  void Awake() override;

  int AddCrystals(int value) override;  // plays the pick-up sound
  bool CheckCoins(int val);             // plays the error sound when short
  bool SpendCoins(int val) override;    // plays the coins-off sound

  // Bound to the level interface's repair button and the result popups' double-reward buttons.
  void RestoreForCoins();
  void AdsRestoreCar();
  void AdsX2();
  void AdsX2Lose();

  // The rewards the videos pay.
  void GiveRestoreCar();
  void GiveX2();
  void GiveX2Lose();

 protected:
  void RaiseCurrencyChange(int value) override;
  void AfterSave() override;

 private:
  void RequestReward(const std::string& method, void (InGameCurrency::*reward)());
  void PayDouble(IRoundResultHud::Popup popup, const char* event);
  // Repairs the current car; false (and logged) when there is none.
  static bool RepairCurrentCar();
};
