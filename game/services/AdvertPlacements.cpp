/*
 * Applies each component's single adjustment when it is created or started, and keeps no state
 * afterwards.
 */
#include "game/services/AdvertPlacements.h"

#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/services/GameServices.h"

void BannerSafeArea::Start() { transform()->Translate(engine::Vector3(0, -80, 0), engine::Space::Self); }

void CheckAdmix::Awake() {
  // Defaults to true, so the placement stays, muted, when the switch has no value.
  if (!engine::RemoteSwitches::GetBool("ShowAdmixAds", true)) {
    engine::Destroy(gameObject());
    return;
  }
  for (auto* source : GetComponentsInChildren<engine::AudioSource>(true)) source->SetVolume(0);
}

void AdsLabel::Awake() { gameObject()->SetActive(false); }

void AdsByTimer::Awake() { SetEnabled(false); }
