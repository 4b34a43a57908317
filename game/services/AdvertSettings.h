#pragma once
// The advert SDK key and unit ids the build sets. Secrets of the publisher account: never log them.
#include <string>

namespace AdvertSettings {

std::string SdkKey();
std::string BannerUnitId();
std::string InterstitialUnitId();
std::string RewardedUnitId();

}  // namespace AdvertSettings
