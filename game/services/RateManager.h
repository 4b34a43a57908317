#pragma once
// Asks the store for an in-app review ahead of time and shows it when a menu asks, retrying a failed
// request a bounded number of times; or opens the app's store page.
#include <optional>

#include "engine/core/Routine.h"
#include "engine/services/InAppReview.h"
#include "game/foundation/orviknotch/Singleton.h"

class RateManager : public Singleton<RateManager> {
 public:
  bool dontDestroyOnLoad = true;
  bool debug = false;
  int minimumAPI = 21;
  bool makeInitRequestAfterReview = false;
  bool useRetryInitRequest = true;
  float retryInitDelayStep = 20.f;
  float startRetryInitDelay = 10.f;
  float maxRetryInitDelay = 120.f;
  // Failed requests retried in a row before giving up until the next launch of the game.
  int maxRetryAttempts = 10;
  float currentRetryInitRequestDelay = 0.f;
  int currentAPI = -1;

  void LaunchNativeReview();
  void LaunchMarketReview();

  bool HasPreparedReview() const { return reviewInfo_.has_value(); }
  bool IsRequesting() const { return requesting_; }
  int retryAttempts() const { return retries_; }

  // The store's app-details page of this app.
  static std::string StorePageUrl();

  void Awake() override;
  std::string_view TypeName() const override { return "RateManager"; }

 private:
  void MakeInitReviewRequest();
  engine::Routine RetryAfter(float seconds);
  bool serviceCreated_ = false;
  bool requesting_ = false;
  bool launching_ = false;
  int retries_ = 0;
  std::optional<engine::ReviewInfo> reviewInfo_;
};
