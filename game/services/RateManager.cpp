/*
 * Prepares an in-app review long before it is needed and spends it when a menu asks. Awake reads
 * the platform level and, if it is high enough, starts a request; its callback either stores the
 * review info or schedules another try through a coroutine that calls the same request again.
 * LaunchNativeReview then consumes the stored info. The requesting and launching flags keep one
 * flow of each kind running at a time.
 */
#include "game/services/RateManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Device.h"
#include "game/services/StoreLinks.h"

void RateManager::Awake() {
  if (dontDestroyOnLoad) {
    // A false result ends Awake here, so this instance makes no request and LaunchNativeReview
    // stays without effect on it.
    if (!SetDontDestroy()) return;
  } else {
    InitInstance();
  }
  currentRetryInitRequestDelay = startRetryInitDelay;
  // An unknown level counts as 0, which is below the default minimum of 21.
  currentAPI = engine::PlatformVersion::ApiLevel().value_or(0);
  if (debug) engine::Debug::Log("API Version: " + std::to_string(currentAPI));
  if (currentAPI >= minimumAPI) {
    serviceCreated_ = true;
    MakeInitReviewRequest();
  }
}

void RateManager::MakeInitReviewRequest() {
  if (requesting_) return;
  requesting_ = true;
  if (debug) engine::Debug::Log("MakeInitReviewRequest");
  // The answer may arrive after this object is gone, so the callback holds a Ref and checks it
  // instead of using a captured this.
  engine::Ref<RateManager> self(this);
  engine::InAppReview::RequestReviewFlow([self](engine::ReviewErrorCode code, std::optional<engine::ReviewInfo> info) {
    RateManager* m = self.get();
    if (!m) return;
    // Cleared before the branches, since RetryAfter goes through MakeInitReviewRequest, which
    // returns at once while the flag is set.
    m->requesting_ = false;
    if (code == engine::ReviewErrorCode::NoError && info) {
      m->reviewInfo_ = info;
      m->retries_ = 0;
      if (m->debug) engine::Debug::Log("Review Request Complete! " + std::to_string(info->serial));
      return;
    }
    if (m->debug) engine::Debug::Log(std::string("Review Request Erorr: ") + engine::ReviewErrorName(code));
    if (!m->useRetryInitRequest || code != engine::ReviewErrorCode::ErrorRequestingFlow) return;
    // A store that keeps failing is asked again a bounded number of times, not for the whole run.
    if (m->retries_ >= m->maxRetryAttempts) {
      engine::Debug::LogWarning("[RateManager] review request failed " + std::to_string(m->retries_ + 1) +
                                " times; no more retries");
      return;
    }
    ++m->retries_;
    // The limit is tested before the step is added. With the defaults the waits run 30, 50, 70,
    // 90, 110 and 130 seconds, then stay at 130.
    if (m->currentRetryInitRequestDelay < m->maxRetryInitDelay) {
      m->currentRetryInitRequestDelay += m->retryInitDelayStep;
    }
    m->StartCoroutine(m->RetryAfter(m->currentRetryInitRequestDelay));
  });
}

engine::Routine RateManager::RetryAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  MakeInitReviewRequest();
}

void RateManager::LaunchNativeReview() {
  if (!serviceCreated_ || !reviewInfo_ || currentAPI < minimumAPI || launching_) return;
  if (debug) engine::Debug::Log("LaunchReview");
  // Copied out first because the stored info is cleared before the launch call uses it.
  engine::ReviewInfo info = *reviewInfo_;
  reviewInfo_.reset();  // a prepared review is good for one launch
  launching_ = true;
  engine::Ref<RateManager> self(this);
  engine::InAppReview::LaunchReviewFlow(info, [self](engine::ReviewErrorCode code) {
    RateManager* m = self.get();
    if (!m) return;
    m->launching_ = false;
    if (code != engine::ReviewErrorCode::NoError) {
      if (m->debug) engine::Debug::Log(std::string("Review Launch Erorr: ") + engine::ReviewErrorName(code));
      return;
    }
    if (m->debug) engine::Debug::Log("Launch Review No Errors!");
    if (m->makeInitRequestAfterReview) m->MakeInitReviewRequest();
    engine::Debug::Log("Review Launch Complete!");
  });
}

void RateManager::LaunchMarketReview() { engine::AppInfo::OpenURL(StorePageUrl()); }

std::string RateManager::StorePageUrl() { return StoreLinks::AppDetailsUrl(engine::AppInfo::identifier()); }
