#pragma once
// The arena front end's utility singleton: the shared error sound and the availability test that the
// reward buttons put in front of a rewarded video. The first instance wins and survives scene loads.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SkarnUtilities : public engine::Component {
 public:
  static inline engine::Ref<SkarnUtilities> Instance;
  bool dntDestroyOnLoad = true;
  bool isVibro = true;  // the stored vibration switch, handed over by the settings screen

  void Awake() override;
  void OnDestroy() override;

  static void SoundError();
  // Whether a rewarded video is loaded; plays the error sound when not.
  static bool SoundAds();
  static void CustomAnalythic(std::string_view name);
  static void Vibrate(float /*seconds*/) {}
};
