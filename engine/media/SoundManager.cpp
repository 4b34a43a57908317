/*
 * Turns requests for named sounds and music into log entries, after checking the name against the
 * registered clips. Both sound calls meet in Start, which settles the volume, while music is
 * tracked by its current name. Clips, volumes and the cap live in one record that S() resets for a
 * new runtime, so clips must be added again after that.
 */
#include "engine/media/SoundManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/media/AudioLog.h"
#include "engine/core/RuntimeEpoch.h"

namespace engine {
namespace {
struct SoundState {
  std::map<std::string, std::shared_ptr<AudioClip>> clips;
  float sound = 1, music = 1, last = 0;
  std::string current;
  std::function<std::optional<float>()> cap;
};
SoundState& S() {
  static SoundState s;
  static RuntimeEpoch epoch;
  if (epoch.Renewed()) s = SoundState{};
  return s;
}

void Start(const std::string& name, float requested) {
  if (!S().clips.count(name)) {
    Debug::LogWarning("[SoundManager] no sound named " + name);
    return;
  }
  std::optional<float> cap = S().cap ? S().cap() : std::nullopt;
  // With a cap of 0.5, a request of 0.8 plays at 0.5. A negative cap is raised to 0, since
  // std::clamp needs ordered bounds.
  float v = cap ? std::clamp(requested, 0.f, std::max(0.f, *cap)) : 1.f;
  S().last = v;
  AudioLog::Add({AudioEvent::Kind::Sound, name, "", v});
}
}  // namespace

void SoundManager::AddClip(const std::shared_ptr<AudioClip>& clip) {
  // A second clip of the same name replaces the first; null is ignored.
  if (clip) S().clips[clip->name()] = clip;
}
bool SoundManager::HasClip(const std::string& name) { return S().clips.count(name) > 0; }
void SoundManager::PlaySound(const std::string& name) { Start(name, S().sound); }
void SoundManager::PlayUISound(const std::string& name, float volume) { Start(name, volume); }
float SoundManager::soundVolume() { return S().sound; }
void SoundManager::SetSoundVolume(float v) { S().sound = std::clamp(v, 0.f, 1.f); }
float SoundManager::musicVolume() { return S().music; }
void SoundManager::SetMusicVolume(float v) { S().music = std::clamp(v, 0.f, 1.f); }

void SoundManager::PlayMusic(const std::string& name) {
  if (!S().clips.count(name)) {
    Debug::LogWarning("[SoundManager] no music named " + name);
    return;
  }
  // Replaces any current music without logging a stop for it. The volume is logged as it stands
  // now, so a later SetMusicVolume shows up with the next play.
  S().current = name;
  AudioLog::Add({AudioEvent::Kind::Music, name, "", S().music});
}

void SoundManager::StopMusic() {
  if (S().current.empty()) return;
  // Logged before the clear, while the name is still known.
  AudioLog::Add({AudioEvent::Kind::MusicStop, S().current, "", 0});
  S().current.clear();
}

const std::string& SoundManager::currentMusic() { return S().current; }
bool SoundManager::isMusicPlaying() { return !S().current.empty(); }
void SoundManager::SetVolumeCap(std::function<std::optional<float>()> cap) { S().cap = std::move(cap); }
float SoundManager::lastSoundVolume() { return S().last; }

}  // namespace engine
