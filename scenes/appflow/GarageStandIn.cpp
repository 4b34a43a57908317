// The crash-test garage stand-in's screen: every crash test, opened through the front end's loader by
// its build index, until the garage exists.
#include <string>

#include "engine/core/Scene.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/SceneLoaderButtonHandler.h"
#include "game/appflow/settings/QualityConsumers.h"
#include "game/foundation/tamselutils/ui/ButtonView.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/missions_checkpoints/SetEndMissionAnalyticsButton.h"
#include "game/profile/oddscripts/SessionData.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/freemode/MapKit.h"
#include "scenes/trials/TrialMaps.h"

namespace scenes::appflow {

namespace {


// A 0..100 volume slider that starts at the stored value.
void VolumeSlider(engine::GameObject* canvas, const std::string& name, float y, int stored,
                  std::function<void(float)> set) {
  // The label sits at y and the slider 50 below it, so one call takes up a block of the left
  // column.
  MenuLabel(canvas, name + "Label", {-520, y}, name, 32);
  engine::GameObject* g = engine::CreateUiObject(name, canvas->transform());
  engine::RectOf(g)->SetAnchoredPosition({-520, y - 50});
  engine::RectOf(g)->SetSizeDelta({500, 30});
  g->AddComponent<engine::Image>()->color = {0.35f, 0.38f, 0.45f, 1.f};  // the track, which takes the taps
  auto* slider = g->AddComponent<engine::Slider>();
  // The range comes before the value, because a slider keeps its value within its range: a stored
  // 70 needs the maximum of 100 in place first.
  slider->SetMaxValue(100.f);
  slider->SetWholeNumbers(true);
  // The stored value is set silently and before the listener is added, so opening the screen does
  // not write the volume back.
  slider->SetValueWithoutNotify(static_cast<float>(stored));
  slider->onValueChanged.AddListener(std::move(set));
}

// The dummy choice, opened through the newer loader by a button handler.
void DummyChoiceButton(engine::GameObject* canvas) {
  // The button gets no click function, since its ButtonView runs the attached handlers instead.
  engine::GameObject* g = MenuButton(canvas, "Dummy", {720, 330}, "Dummy choice", nullptr);
  auto handler = std::make_unique<SceneLoaderButtonHandler>();
  handler->sceneReferenceToLoad = Tamsel::Utils::SceneReference("Scenes/ManekenChoice.unity");
  auto* view = g->AddComponent<Tamsel::Utils::UI::ButtonView>();
  // The view takes ownership, so the handler has to be fully set up before this move.
  view->_buttonHandlers.push_back(std::move(handler));
}

}  // namespace

AudioManager* GarageMusic() {
  // An existing manager is returned as it is, which keeps the tracks from being added a second
  // time.
  if (AudioManager* existing = AudioManager::Instance.get()) return existing;
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  for (auto [name, seconds] : {std::pair{"GarageTheme", 95.f}, {"DriveTrack1", 120.f}, {"DriveTrack2", 140.f}}) {
    auto clip = engine::AudioClip::Create(name, seconds);
    // Each clip goes both to the engine's sound manager and to the manager's own track list, in
    // the order written above.
    engine::SoundManager::AddClip(clip);
    audio->tracks.push_back(clip);
  }
  engine::GameObject::Create("MusicFirstInitHandler")->AddComponent<MusicFirstInitHandler>();
  return audio;
}

void GarageStandInList(const std::string& garage, const std::vector<std::string>& tests) {
  AudioManager* audio = GarageMusic();  // the garage's greeting starts the menu track
  AddCrashTestLevelServices();
  engine::GameObject* canvas = MenuCanvas("Canvas");
  MenuPanel(canvas, "Background", {1920, 1080}, true);
  // The showroom's glow behind the list, only at high graphics.
  engine::GameObject* glow = MenuPanel(canvas, "ShowroomGlow", {640, 860}, true);
  glow->GetComponent<engine::Image>()->color = {0.12f, 0.13f, 0.18f, 1.f};
  glow->AddComponent<DisableIfGraphicLowerThan>()->graphicSetting = DisableIfGraphicLowerThan::GraphicSetting::high;
  MenuLabel(canvas, "Title", {0, 440}, garage + " (stand-in: the garage is not built yet)", 40);
  engine::GameObject* exit = MenuButton(canvas, "Exit", {720, 460}, "Exit", nullptr);
  auto* out = exit->AddComponent<ViydiPlz>();
  exit->GetComponent<engine::Button>()->onClick.AddListener(out, [out] { out->VihodVGarazh(); });
  DummyChoiceButton(canvas);
  float y = 330.f;
  for (const std::string& test : tests) {
    // The index is looked up while the menu is being built, so every test has to be registered
    // before this scene opens.
    int index = engine::SceneManager::BuildIndexOf(test);
    MenuButton(canvas, test, {0, y}, test, [index] {
      // The loader is read at the click and not captured, so a click without a loader does
      // nothing.
      if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByID(index);
    });
    // Buttons are 80 high, so a step of 95 leaves a gap of 15: the tests stand at 330, 235, 140
    // and so on.
    y -= 95.f;
  }
  // The free-mode maps, as the garage's map page opens them: a plain map, no trial.
  y = 200.f;
  // This column begins at 200 so that its first button, reaching up to 240, clears the "Dummy"
  // button, whose lower edge is at 290.
  for (const std::string& map : freemode::kMaps) {
    // The name is captured by value because the click comes long after the loop has ended.
    MenuButton(canvas, map, {620, y}, map, [map] {
      if (SessionData* session = SessionData::Instance.get()) {
        // Both flags are cleared because the session may still hold them from an earlier trial,
        // and the map would then open as that trial. Without a session the map still loads.
        session->StartMission = false;
        session->IsStartDerbyTrial = false;
      }
      if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(map);
    });
    y -= 90.f;
  }
  // The career's first crash-arena trial, as its trial button starts it.
  engine::GameObject* trial = MenuButton(canvas, "Trial1", {620, y}, "Trial 1", [] {
    if (SessionData* session = SessionData::Instance.get()) {
      session->StartMission = true;
      session->Mission2Start = 1;
    }
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("NEWFREEMODE");
  });
  auto* endEvent = trial->AddComponent<SetEndMissionAnalyticsButton>();
  endEvent->endMissionAnalyticsKey = "task_career_end_1_1";
  trials::AddTrialButtons(canvas);
  AudioManager* a = audio;
  // The sliders start from the stored volumes and write through a raw pointer, so the audio
  // manager has to outlive this canvas.
  VolumeSlider(canvas, "MusicVolume", 300, AudioManager::CurrnetVolume(), [a](float v) { a->SetVolume(v); });
  VolumeSlider(canvas, "SoundVolume", 150, AudioManager::CurrnetSoundVolume(), [a](float v) { a->SetSoundVolume(v); });
}

}  // namespace scenes::appflow
