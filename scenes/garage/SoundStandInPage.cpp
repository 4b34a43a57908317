// The garage's music (a menu track and two game tracks, the menu one playing) and, until the settings
// window comes, the two volume sliders behind "Canvas/Sound".
#include <functional>
#include <string>
#include <utility>

#include "engine/media/AudioClip.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/appflow/AudioManager.h"
#include "scenes/garage/GarageKit.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

// Creates the garage's music player with its three tracks, starts the menu music and builds a
// small panel with two volume sliders. Each clip is both registered with the SoundManager and
// added to the player's own list. BuildSoundStandIn needs the player first, since the slider
// callbacks pass their values straight to it.
AudioManager* Music() {
  auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  for (auto [name, seconds] : {std::pair{"GarageTheme", 95.f}, {"DriveTrack1", 120.f}, {"DriveTrack2", 140.f}}) {
    auto clip = engine::AudioClip::Create(name, seconds);
    engine::SoundManager::AddClip(clip);
    audio->tracks.push_back(clip);
  }
  GameObject::Create("MusicFirstInitHandler")->AddComponent<MusicFirstInitHandler>();
  return audio;
}

// A 0..100 volume slider that starts at the stored value.
void VolumeSlider(GameObject* panel, const std::string& name, float y, int stored, std::function<void(float)> set) {
  // The caption depends on the object's name: "MusicVolume" gives "music", and any other name
  // gives "sounds".
  Label(panel, name + "Label", {0, y + 45}, name == "MusicVolume" ? "music" : "sounds", 400);
  GameObject* g = engine::CreateUiObject(name, panel->transform());
  engine::RectOf(g)->SetAnchoredPosition({0, y});
  engine::RectOf(g)->SetSizeDelta({500, 30});
  g->AddComponent<engine::Image>()->color = {0.35f, 0.38f, 0.45f, 1.f};  // the track, which takes the taps
  auto* slider = g->AddComponent<engine::Slider>();
  slider->SetMaxValue(100.f);
  slider->SetWholeNumbers(true);
  // The stored value is set silently and before the listener is added, so building the panel does
  // not send it back as a new setting.
  slider->SetValueWithoutNotify(static_cast<float>(stored));
  slider->onValueChanged.AddListener(std::move(set));
}

}  // namespace

void BuildSoundStandIn(GarageUi& ui) {
  AudioManager* audio = Music();
  audio->PlayMenuMusic();
  GameObject* panel = Panel(ui.canvas, "SoundPanel", {0, 0}, {700, 420}, false);
  panel->GetComponent<engine::Image>()->raycastTarget = true;
  // The callbacks hold the player as a plain pointer, so it must live as long as the sliders do.
  VolumeSlider(panel, "MusicVolume", 100, AudioManager::CurrnetVolume(), [audio](float v) { audio->SetVolume(v); });
  VolumeSlider(panel, "SoundVolume", -40, AudioManager::CurrnetSoundVolume(),
               [audio](float v) { audio->SetSoundVolume(v); });
  engine::Ref<GameObject> ref = panel;
  Button(panel, "Close", {0, -150}, "Close", [ref] { if (ref) ref->SetActive(false); }, {220, 80});
  // Sits on the canvas, outside the panel, so it stays reachable after Close has deactivated the
  // panel.
  Button(ui.canvas, "Sound", {-450, -330}, "Sound", [ref] { if (ref) ref->SetActive(true); }, {260, 80});
}

}  // namespace scenes::garage
