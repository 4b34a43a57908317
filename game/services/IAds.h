#pragma once
// Base of every advert backend: the operations the facade forwards and the two reports it listens to.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/RewardCallback.h"

class IAds : public engine::Component {
 public:
  // Raised when an interstitial is displayed.
  engine::Event<> OnInterstitialPlayed;
  // Raised after a rewarded video pays and again when it closes.
  engine::Event<> OnRewardedAdComplete;
  // Raised when a requested rewarded video could not be displayed: that request is over, unpaid.
  engine::Event<> OnRewardedAdDisplayFailed;

  virtual void InitAds() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded(RewardCallback rewardCallback) = 0;
  virtual bool IsRewardedAvailable() = 0;

 // For backends.
  void OnInterstitialPlayedInvoke() { OnInterstitialPlayed(); }
  void RewardedAdCompleteEvent() {
    if (!OnRewardedAdCompleteIsNull()) OnRewardedAdComplete();
  }
  void RewardedAdDisplayFailedEvent() { OnRewardedAdDisplayFailed(); }
  bool OnRewardedAdCompleteIsNull() const { return OnRewardedAdComplete.Count() == 0; }
};
