#pragma once
// Holders of the shop coins and crystals: RewardedVideoController in the menu and shop (a coin result
// below zero becomes zero) and InGameCurrency in arena levels. Both animate their coin labels towards
// the held amount in real time.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
  int AddCrystals(int value);
  void SaveCurrency();
  bool CanBuy(int price);
  bool CanBuyForCrystals(int price);
  // Removes val coins when they are there; a spend that cannot be paid changes nothing.
  bool SpendCoins(int val);
  bool SpendCrystals(int val);

  void Awake() override;
  void Update() override;

 protected:
  explicit CurrencyHolder(bool clampAtZero) : clampAtZero_(clampAtZero) {}
  virtual void RaiseCurrencyChange(int value) = 0;
  void Refresh();

 private:
  bool clampAtZero_;
};

class RewardedVideoController : public CurrencyHolder {
 public:
  RewardedVideoController() : CurrencyHolder(true) {}
  static inline engine::Ref<RewardedVideoController> Instance;
  static inline std::vector<std::function<void(int)>> OnCurrencyChange;
  void Awake() override;
  void Update() override;

 protected:
  void RaiseCurrencyChange(int value) override;
};

class InGameCurrency : public CurrencyHolder {
 public:
  InGameCurrency() : CurrencyHolder(false) {}
  static inline engine::Ref<InGameCurrency> Instance;
  static inline std::vector<std::function<void(int)>> OnCurrencyChange;
  void Awake() override;

 protected:
  void RaiseCurrencyChange(int value) override;
};
