/*
 * Adds or destroys the audio listener on a given car and keeps one process-wide time scale.
 * SetListener never touches another car's listener, so a change of car needs RemoveListener on the
 * old one too.
 */
#include "engine/vehicle/secondpackage/SoundService.h"

#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/vehicle/secondpackage/VehicleController.h"

namespace engine::secondpackage {
namespace {
float g_timeScale = 1.f;
}

void SoundService::SetListener(VehicleController* vehicle) {
  if (!vehicle) return;
  if (!vehicle->GetComponent<AudioListener>()) vehicle->gameObject()->AddComponent<AudioListener>();
}

void SoundService::RemoveListener(VehicleController* vehicle) {
  if (!vehicle) return;
  if (auto* l = vehicle->GetComponent<AudioListener>()) Destroy(l);
}

float SoundService::timeScale() { return g_timeScale; }
void SoundService::SetTimeScale(float scale) { g_timeScale = scale; }

}  // namespace engine::secondpackage
