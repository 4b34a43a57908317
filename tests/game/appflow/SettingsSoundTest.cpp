// Settings pickers and switches, the quality consumers, and the music, volumes and sound pools.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Device.h"
#include "engine/media/SoundManager.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/settings/QualityConsumers.h"
#include "game/appflow/settings/SettingsManager.h"
#include "game/appflow/settings/SettingsQuality.h"
#include "game/appflow/settings/VibrationController.h"
#include "game/appflow/sound/SkarnSoundManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Checks that settings components turn a choice into a stored preference and an engine value, and
// that the audio managers apply volumes and pick tracks. Most tests fill a component's fields, let
// it wake or start, press its buttons, and then read PlayerPrefs and the engine's static state.
// Where a component reads its fields or the preferences on waking, its object is kept inactive
// until everything is wired. The sound tests share a builder that makes the clips known to both
// the sound manager and the track list.
class SettingsTest : public engine::test::EngineTest {};

std::vector<engine::Ref<GameObject>> Markers(int n) {
  std::vector<engine::Ref<GameObject>> out;
  // Held as Refs and never parented, so a test can check each marker's active state directly.
  for (int i = 0; i < n; ++i) out.emplace_back(GameObject::Create("M" + std::to_string(i)));
  return out;
}

TEST_F(SettingsTest, QualityStartsAtTwoAndWrapsBothWays) {
  auto* q = GameObject::Create("Q")->AddComponent<SettingsQuality>();
  // Set before the first frame, in which the component reads the stored level and shows the
  // matching marker.
  q->qualityNames = Markers(3);
  Frames(1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(q->qualityNames[2]->activeSelf());
  EXPECT_FALSE(q->qualityNames[0]->activeSelf());
  q->BtnRightQuality();
  // Three markers allow 0 to 2: a step right from 2 wraps to 0, and the step left after it wraps
  // back to 2.
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentQuality", -1), 0);
  q->BtnLeftQuality();
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentQuality", -1), 2);
}

TEST_F(SettingsTest, AStoredQualityOutsideTheMarkersIsReplacedWithALogLine) {
  // With three markers 9 is out of range, so the component falls back to 2, the same level as on a
  // first run.
  PlayerPrefs::SetInt("CurrentQuality", 9);
  auto* q = GameObject::Create("Q")->AddComponent<SettingsQuality>();
  q->qualityNames = Markers(3);
  Frames(1);
  EXPECT_EQ(q->currentQuality(), 2);
  EXPECT_TRUE(log.Contains("[SettingsQuality] stored quality 9"));
}

TEST_F(SettingsTest, PhysicsStepsFollowTheChoice) {
  auto* q = GameObject::Create("Q")->AddComponent<SettingsQuality>();
  q->timeNames = Markers(3);
  q->times = {0.03f, 0.02f, 0.01f};
  // No frame has run, so the choice is still 0 and the step left wraps to 2, the last entry of
  // times.
  q->BtnLeftPhysics();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentPhysics", -1), 2);
  auto* p = GameObject::Create("P")->AddComponent<SettingsPhysics>();
  p->btnsOff = Markers(3);
  p->btnsOn = Markers(3);
  Frames(1);
  // The first choice wins although 2 was stored just above. The test gives this component no
  // times, so 0.03 and 0.02 come from its own values.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.03f) << "its first activation picks the first choice";
  p->SelectMe(1);
  EXPECT_TRUE(p->btnsOn[1]->activeSelf());
  EXPECT_FALSE(p->btnsOff[1]->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(SettingsTest, LanguageWrapsWithinTheTwoLanguages) {
  auto* l = GameObject::Create("L")->AddComponent<SettingsLanguage>();
  Frames(1);
  // The starting language is recorded, not assumed; with two languages, two steps right make a
  // full circle.
  int start = l->current();
  l->BtnRight();
  l->BtnRight();
  EXPECT_EQ(l->current(), start);
  l->BtnLeft();
  EXPECT_EQ(engine::Localization::CurrentLanguageIndex(), l->current());
}

TEST_F(SettingsTest, VibrationToggledTwiceIsBackOn) {
  GameObject* host = GameObject::Create("V");
  // Kept inactive so that both markers are assigned before the component wakes and shows one of
  // them.
  host->SetActive(false);
  auto* v = host->AddComponent<VibrationController>();
  v->on = GameObject::Create("On");
  v->off = GameObject::Create("Off");
  host->SetActive(true);
  v->OnClick();
  // Nothing was stored before, so a first click that writes 0 shows that vibration counts as on by
  // default.
  EXPECT_EQ(PlayerPrefs::GetInt("Vibration_isOn", -1), 0);
  EXPECT_TRUE(v->off->activeSelf());
  v->OnClick();
  EXPECT_EQ(PlayerPrefs::GetInt("Vibration_isOn", -1), 1);
  EXPECT_TRUE(v->on->activeSelf());
  EXPECT_FALSE(v->off->activeSelf());
}

TEST_F(SettingsTest, EffectsOffWriteZeroForTheCarEffects) {
  GameObject* host = GameObject::Create("S");
  host->SetActive(false);
  host->AddComponent<SettingsManager>()->enableVFX = false;
  host->SetActive(true);
  // The switch is a bool but is stored as a float. The -1 fallback would reveal a key that was
  // never written.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Settings_EnableVFX", -1.f), 0.f);
  EXPECT_EQ(PlayerPrefs::GetInt("Settings_VFXMaxTrails", -1), 30);
}

TEST_F(SettingsTest, CameraFarDistanceFollowsTheGraphicsLevel) {
  // Stored before the camera object is activated, since the component applies the far distance on
  // waking; level 1 gives 500.
  PlayerPrefs::SetInt("GraphicQuality", 1);
  GameObject* g = GameObject::Create("Cam");
  g->SetActive(false);
  auto* cam = g->AddComponent<engine::Camera>();
  g->AddComponent<CameraDistanceDependsQuality>();
  g->SetActive(true);
  EXPECT_FLOAT_EQ(cam->farClipPlane, 500.f);
}

class SoundTest : public engine::test::EngineTest {
 protected:
  AudioManager* Manager(std::vector<std::string> names) {
    auto* m = GameObject::Create("Audio")->AddComponent<AudioManager>();
    for (auto& n : names) {
      auto clip = engine::AudioClip::Create(n, 60.f);
      // Each clip goes to the sound manager as well as into tracks. The first name becomes index
      // 0, which serves as the menu track.
      engine::SoundManager::AddClip(clip);
      m->tracks.push_back(clip);
    }
    return m;
  }
};

TEST_F(SoundTest, TheFirstRunStartsTheMusicAtFifteenAndLaterRunsKeepTheStoredValue) {
  Manager({"menu"});
  GameObject::Create("First")->AddComponent<MusicFirstInitHandler>();
  Frames(1);
  EXPECT_EQ(AudioManager::CurrnetVolume(), 15);
  // Volumes are kept as whole percentages and reach the engine divided by 100, so 15 becomes 0.15.
  EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 0.15f);
  EXPECT_FLOAT_EQ(engine::SoundManager::soundVolume(), 0.05f) << "every start";
  AudioManager::Instance->SetVolume(40);
  // A value is stored now, so a second handler must leave the 40 alone.
  GameObject::Create("Again")->AddComponent<MusicFirstInitHandler>();
  EXPECT_EQ(AudioManager::CurrnetVolume(), 40);
}

TEST_F(SoundTest, SoundSliderStoresAndAStoredZeroSilencesEverySound) {
  AudioManager* m = Manager({"menu"});
  m->SetSoundVolume(60);
  EXPECT_EQ(PlayerPrefs::GetInt("SoundVolume", -1), 60);
  EXPECT_FLOAT_EQ(engine::SoundManager::soundVolume(), 0.6f);
  engine::SoundManager::AddClip(engine::AudioClip::Create("CarBuy", 1.f));
  m->SetSoundVolume(0);
  // Asks for 0.8, but the stored zero overrides it and the last volume played is 0.
  engine::SoundManager::PlayUISound("CarBuy", 0.8f);
  EXPECT_FLOAT_EQ(engine::SoundManager::lastSoundVolume(), 0.f);
}

TEST_F(SoundTest, GameMusicCyclesThroughTheGameTracksOnly) {
  AudioManager* m = Manager({"menu", "A", "B", "C"});
  m->PlayGameMusic();
  EXPECT_NE(m->currTrack, 0);
  m->currTrack = 3;
  m->StopMusic();
  m->PlayGameMusic();
  // The choice after a restart is not assumed, only recorded.
  int first = m->currTrack;
  // Just past the 60 s track, so exactly one change has happened: 1 leads to 2, 2 to 3, and 3 back
  // to 1, skipping the menu track at 0.
  engine::Loop::RunFor(60.5f);
  EXPECT_EQ(m->currTrack, first == 3 ? 1 : first + 1);
  m->PlayMenuMusic();
  EXPECT_EQ(engine::SoundManager::currentMusic(), "menu");
}

TEST_F(SoundTest, GameMusicWithoutAGameTrackIsRefused) {
  // A single track is taken as the menu track, which leaves nothing for game music to play.
  AudioManager* m = Manager({"menu"});
  m->PlayGameMusic();
  EXPECT_FALSE(engine::SoundManager::isMusicPlaying());
  EXPECT_TRUE(log.Contains("[AudioManager] game music needs a menu track and at least one game track"));
}

TEST_F(SoundTest, TheFourthEffectReusesTheFirstSlot) {
  GameObject* host = GameObject::Create("Sounds");
  auto* m = host->AddComponent<SkarnSoundManager>();
  for (int i = 0; i < 3; ++i) m->slots.emplace_back(GameObject::Create("S" + std::to_string(i))->AddComponent<engine::AudioSource>());
  auto clip = engine::AudioClip::Create("boom", 2.f);
  for (int i = 0; i < 4; ++i) m->PlayEffect(clip, 0.f, 0.5f);
  // currentSlot points to the slot for the next effect. Over four calls it goes from 0 to 1, 2,
  // back to 0 and then 1, so the fourth effect used slot 0.
  EXPECT_EQ(m->currentSlot, 1);
  EXPECT_TRUE(m->slots[0]->isPlaying());
}

}  // namespace
