// The crash-test garage stand-in's screen: every crash test, opened through the front end's loader by
// its build index, until the garage exists.
#include <string>

#include "engine/core/Scene.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/trials/TrialMaps.h"

namespace scenes::appflow {

namespace {

// The garage's music: a menu track and two game tracks.
AudioManager* Music() {
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  for (auto [name, seconds] : {std::pair{"GarageTheme", 95.f}, {"DriveTrack1", 120.f}, {"DriveTrack2", 140.f}}) {
    auto clip = engine::AudioClip::Create(name, seconds);
    engine::SoundManager::AddClip(clip);
    audio->tracks.push_back(clip);
  }
  engine::GameObject::Create("MusicFirstInitHandler")->AddComponent<MusicFirstInitHandler>();
  return audio;
}

// A 0..100 volume slider that starts at the stored value.
void VolumeSlider(engine::GameObject* canvas, const std::string& name, float y, int stored,
                  std::function<void(float)> set) {
  MenuLabel(canvas, name + "Label", {-520, y}, name, 32);
  engine::GameObject* g = engine::CreateUiObject(name, canvas->transform());
  engine::RectOf(g)->SetAnchoredPosition({-520, y - 50});
  engine::RectOf(g)->SetSizeDelta({500, 30});
  g->AddComponent<engine::Image>()->color = {0.35f, 0.38f, 0.45f, 1.f};  // the track, which takes the taps
  auto* slider = g->AddComponent<engine::Slider>();
  slider->SetMaxValue(100.f);
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(static_cast<float>(stored));
  slider->onValueChanged.AddListener(std::move(set));
}

}  // namespace

void GarageStandInList(const std::string& garage, const std::vector<std::string>& tests) {
  AudioManager* audio = Music();
  audio->PlayMenuMusic();
  engine::GameObject* canvas = MenuCanvas("Canvas");
  MenuPanel(canvas, "Background", {1920, 1080}, true);
  MenuLabel(canvas, "Title", {0, 440}, garage + " (stand-in: the garage is not built yet)", 40);
  float y = 330.f;
  for (const std::string& test : tests) {
    int index = engine::SceneManager::BuildIndexOf(test);
    MenuButton(canvas, test, {0, y}, test, [index] {
      if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByID(index);
    });
    y -= 95.f;
  }
  trials::AddTrialButtons(canvas);
  AudioManager* a = audio;
  VolumeSlider(canvas, "MusicVolume", 300, AudioManager::CurrnetVolume(), [a](float v) { a->SetVolume(v); });
  VolumeSlider(canvas, "SoundVolume", 150, AudioManager::CurrnetSoundVolume(), [a](float v) { a->SetSoundVolume(v); });
}

}  // namespace scenes::appflow
