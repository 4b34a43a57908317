/*
 * Simulates playback without sound: sources advance a time counter, and requests go into a shared
 * event log. The log, the listener's volume and the global pause live in one state object reached
 * through A(). Play rewinds a source and logs it, then Update moves its time on until the clip
 * ends or wraps. The flags playing_ and paused_ are not set together; a paused source counts as
 * not playing but keeps its position.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/media/AudioLog.h"
#include "engine/media/AudioSource.h"
#include "engine/core/RuntimeEpoch.h"

namespace engine {
namespace {
struct AudioState {
  std::vector<AudioEvent> events;
  float listenerVolume = 1;
  bool paused = false;
};
AudioState& A() {
  static AudioState s;
  static RuntimeEpoch epoch;
  // Checked on each access, so the log, volume and pause of an earlier epoch are not seen in a new
  // one.
  if (epoch.Renewed()) s = AudioState{};
  return s;
}
}  // namespace

void AudioClip::Register(const std::string& path, float length) {
  // The part after the last slash, so "Sounds/hit" is named "hit"; a path without a slash is used
  // whole.
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  Resources::RegisterRecord<AudioClip>(path, [name, length] { return AudioClip::Create(name, length); });
}

void AudioLog::Add(AudioEvent e) {
  // Overwrites whatever frame the caller put in the event.
  e.frame = Time::frameCount();
  A().events.push_back(std::move(e));
}
const std::vector<AudioEvent>& AudioLog::events() { return A().events; }
int AudioLog::Count(AudioEvent::Kind kind, const std::string& clip) {
  return static_cast<int>(std::count_if(A().events.begin(), A().events.end(),
                                        [&](const AudioEvent& e) { return e.kind == kind && e.clip == clip; }));
}
void AudioLog::Clear() { A().events.clear(); }

float AudioListener::volume() { return A().listenerVolume; }
void AudioListener::SetVolume(float v) { A().listenerVolume = std::clamp(v, 0.f, 1.f); }
bool AudioListener::pause() { return A().paused; }
void AudioListener::SetPause(bool p) { A().paused = p; }
int AudioListener::activeCount() {
  int n = 0;
  for (auto* l : FindObjectsOfType<AudioListener>()) n += l->enabled();
  return n;
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.f, 1.f); }

void AudioSource::Play() {
  time_ = 0;
  delay_ = 0;
  paused_ = false;
  // Without a clip the call still ends what was playing, but logs nothing.
  if (!clip) {
    playing_ = false;
    return;
  }
  playing_ = true;
  AudioLog::Add({AudioEvent::Kind::Play, clip->name(), gameObject()->name(), mute ? 0.f : volume_});
}

void AudioSource::PlayDelayed(float seconds) {
  Play();
  // Set after Play, which zeroes the delay. The Play event is therefore logged at the call, not
  // when the delay runs out.
  delay_ = std::max(0.f, seconds);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float scale) {
  if (!c) return;
  // Leaves the source's time and flags alone, so a one-shot does not show in isPlaying. The scaled
  // volume is not clamped.
  AudioLog::Add({AudioEvent::Kind::OneShot, c->name(), gameObject()->name(), mute ? 0.f : volume_ * scale});
}

void AudioSource::Stop() {
  if (playing_ || paused_) AudioLog::Add({AudioEvent::Kind::Stop, clip ? clip->name() : "", gameObject()->name(), 0});
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  AudioLog::Add({AudioEvent::Kind::Pause, clip ? clip->name() : "", gameObject()->name(), 0});
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
}

void AudioSource::SetTime(float t) {
  float len = clip ? clip->length() : 0;
  time_ = std::clamp(t, 0.f, len);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // A paused source is left as it is, so UnPause can still resume it later.
  if (playing_) Stop();
}

void AudioSource::Update() {
  if (!playing_ || !clip || AudioListener::pause()) return;
  float dt = Time::unscaledDeltaTime() * std::max(0.f, pitch);
  if (delay_ > 0) {
    delay_ -= Time::unscaledDeltaTime();
    if (delay_ > 0) return;
    // The delay ended within this frame and delay_ now holds minus the excess: 0.02 left and a
    // frame of 0.05 give -0.03, so playback starts 0.03 in at pitch 1.
    dt = -delay_ * std::max(0.f, pitch);
    delay_ = 0;
  }
  time_ += dt;
  float len = clip->length();
  // Must come before the wrapping loop, which would never end with a length of zero.
  if (len <= 0) {
    playing_ = false;
    time_ = 0;
    return;
  }
  if (loop) {
    while (time_ >= len) time_ -= len;
  } else if (time_ >= len) {
    playing_ = false;  // played out
    time_ = 0;
  }
}

}  // namespace engine
