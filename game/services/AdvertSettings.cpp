/*
 * Hands out the build's four CRASHGAME_ADS_ macros as strings; each must be defined for this to
 * compile.
 */
#include "game/services/AdvertSettings.h"

namespace AdvertSettings {

std::string SdkKey() { return CRASHGAME_ADS_SDK_KEY; }
std::string BannerUnitId() { return CRASHGAME_ADS_BANNER_ID; }
std::string InterstitialUnitId() { return CRASHGAME_ADS_INTERSTITIAL_ID; }
std::string RewardedUnitId() { return CRASHGAME_ADS_REWARDED_ID; }

}  // namespace AdvertSettings
