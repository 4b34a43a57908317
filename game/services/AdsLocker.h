#pragma once
// The persistent advert pacer: testing switches for the reward buttons, the paced and instant
// interstitial requests, the garage-entry rule and the lose counter. The first locker wins.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsLocker : public engine::Component {
 public:
  static inline engine::Ref<AdsLocker> Instance;
  bool dntDestroyOnLoad = true;
  bool isFreeAds = false;  // style-B reward buttons pay at once, without a video
  bool isNewInt = false;   // lose threshold 2 instead of 5, and the shop's request is honoured
  bool isIntAvailable = true;
  int loseCounter = 0;
  bool isSelect = false;

  void Awake() override;
  void OnDestroy() override;

  void ShowIntBanner();
  void ShowIntNoTimer();
  // The first garage entry of the run asks for nothing; every later one asks for a paced interstitial.
  void IntSelect();
  void AddLoseCounter(int val);
  void TryLoseInt();
  void ResetLoseCounter() { loseCounter = 0; }
  void SetIntAvailable(bool available) { isIntAvailable = available; }
};
