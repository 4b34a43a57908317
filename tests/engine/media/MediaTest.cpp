/*
 * Checks sound, particles, camera, material and device services without real output. Plays,
 * vibrations, opened links and similar requests are recorded, and the tests read those records
 * back. Where time matters, Frames steps the loop by a sixtieth of a second, so the expected
 * values follow from frame counts. Much of the state is static and goes back to its defaults with
 * Loop::Reset.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioLog.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Device.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Screen.h"
#include "engine/media/SoundManager.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

class MediaTest : public EngineTest {};

TEST_F(MediaTest, SourcePlaysInRealTimeAndStopsAtTheClipEndUnlessLooping) {
  GameObject* g = GameObject::Create("Engine");
  auto* s = g->AddComponent<AudioSource>();
  s->clip = AudioClip::Create("engine_loop", 0.5f);
  s->Play();
  Time::SetTimeScale(0);  // slow motion does not slow sound
  // 15 frames are 0.25 s of sound even though the time scale is zero.
  Frames(15);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
  // That makes 31 frames in all, just past the 0.5 s clip, so playback has ended by itself.
  Frames(16);
  EXPECT_FALSE(s->isPlaying());
  s->loop = true;
  s->Play();
  // 45 frames are 0.75 s; the loop wraps once at 0.5 and leaves the position at 0.25.
  Frames(45);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
  s->Stop();
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::Play, "engine_loop"), 2);
  // Only the explicit Stop is recorded; reaching the end of the clip adds no stop event.
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::Stop, "engine_loop"), 1);
}

TEST_F(MediaTest, ClipsUnderAFolderLoadByName) {
  AudioClip::Register("Sounds/click1", 0.1f);
  AudioClip::Register("Sounds/CarBuy", 1.f);
  AudioClip::Register("Music/menu", 60.f);
  auto clips = Resources::LoadAll<AudioClip>("Sounds");
  ASSERT_EQ(clips.size(), 2u);
  std::vector<std::string> names{clips[0]->name(), clips[1]->name()};
  // Sorting frees the test from the order in which clips are loaded. Capitals sort before small
  // letters, so CarBuy comes first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"CarBuy", "click1"}));
}

TEST_F(MediaTest, SoundManagerCapsVolumesAndRecordsPlays) {
  SoundManager::AddClip(AudioClip::Create("CarBuy", 1));
  SoundManager::AddClip(AudioClip::Create("menu", 60));
  SoundManager::SetSoundVolume(0.4f);
  SoundManager::PlaySound("CarBuy");
  // The sound volume of 0.4 set above is not applied by PlaySound; callers multiply it in
  // themselves, as the PlayUISound call below does.
  EXPECT_FLOAT_EQ(SoundManager::lastSoundVolume(), 1.f);  // no cap: full volume
  float cap = 0.2f;
  // The cap is a function asked at play time, so later changes of the captured variable take
  // effect without setting it again.
  SoundManager::SetVolumeCap([&]() -> std::optional<float> { return cap; });
  SoundManager::PlaySound("CarBuy");
  EXPECT_FLOAT_EQ(SoundManager::lastSoundVolume(), 0.2f);
  cap = 20;  // a stored 0..100 value of 1 or more leaves 0..1 volumes alone
  SoundManager::PlayUISound("CarBuy", 0.02f * SoundManager::soundVolume());
  // 0.02 * 0.4 = 0.008, passed on unchanged because the cap is now 20.
  EXPECT_FLOAT_EQ(SoundManager::lastSoundVolume(), 0.008f);
  SoundManager::PlaySound("Missing");
  EXPECT_TRUE(log.Contains("[SoundManager] no sound named Missing"));
  SoundManager::PlayMusic("menu");
  EXPECT_EQ(SoundManager::currentMusic(), "menu");
  SoundManager::StopMusic();
  EXPECT_FALSE(SoundManager::isMusicPlaying());
  // The two capped or uncapped PlaySound calls and the PlayUISound call make three; the missing
  // name adds nothing here.
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::Sound, "CarBuy"), 3);
}

TEST_F(MediaTest, ParticlesRespectTheCapAndFinishAfterTheirLifetime) {
  GameObject* g = GameObject::Create("Smoke");
  auto* p = g->AddComponent<ParticleSystem>();
  p->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);  // played on creation
  p->main.maxParticles = 5;
  p->main.startLifetime = 0.5f;
  // Asks for more than the cap of 5: the surplus is not created, though the record further down
  // keeps the requested 8.
  p->Emit(8);
  EXPECT_EQ(p->particleCount(), 5);
  EXPECT_TRUE(p->isPlaying());
  // The lifetime of 0.5 s is 30 frames; one more makes sure that the particles have expired.
  Frames(31);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  Frames(30);
  EXPECT_EQ(p->particleCount(), 5);  // 10 per second for 0.5 s, capped
  ASSERT_GE(p->records().size(), 4u);  // play on creation, stop, emit, play
  EXPECT_EQ(p->records()[2].kind, ParticleSystem::Record::Kind::Emit);
  EXPECT_EQ(p->records()[2].count, 8);
}

TEST_F(MediaTest, CameraProjectsTheViewCentreToTheScreenCentreAndBack) {
  Screen::SetSize(800, 400);
  GameObject* g = GameObject::Create("Cam");
  g->SetTag("MainCamera");
  auto* cam = g->AddComponent<Camera>();
  g->transform()->SetPosition({0, 2, -10});
  EXPECT_EQ(Camera::main(), cam);
  Vector3 s = cam->WorldToScreenPoint({0, 2, 0});
  EXPECT_NEAR(s.x, 400, 1e-3f);
  EXPECT_NEAR(s.y, 200, 1e-3f);
  // The z of a screen point is the depth in front of the camera: 0 - (-10) = 10.
  EXPECT_NEAR(s.z, 10, 1e-3f);
  // A point at the top edge of the view at distance 10.
  float top = 2 + std::tan(30.f * 3.14159265f / 180.f) * 10;
  // Screen y grows upwards, so the top edge is 400 and not 0.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 0}).y, 400, 1e-2f);
  Ray r = cam->ScreenPointToRay({400, 400, 0});
  // The ray starts on the near plane, so only 10 minus that distance is left in depth. Dividing by
  // direction.z turns depth into length along the slanted ray.
  Vector3 hit = r.GetPoint((10 - cam->nearClipPlane) / r.direction.z);
  EXPECT_NEAR(hit.y, top, 1e-2f);
  Vector3 back = cam->ScreenToWorldPoint({600, 100, 10});
  EXPECT_NEAR(cam->WorldToScreenPoint(back).x, 600, 1e-2f);
}

TEST_F(MediaTest, MaterialCloneIsIndependentAndDeviceRequestsAreRecorded) {
  auto m = Material::Create("Body");
  m->SetColor(Color::red());
  m->SetFloat("_Glossiness", 0.5f);
  auto copy = m->Clone();
  // Changing the copy must not reach the original, while the float set before cloning is carried
  // over.
  copy->SetColor(Color::blue());
  EXPECT_EQ(m->color(), Color::red());
  EXPECT_FLOAT_EQ(copy->GetFloat("_Glossiness"), 0.5f);
  EXPECT_FALSE(m->HasProperty("_MainTex"));

  // A level past the end is clamped to the last one.
  QualitySettings::SetQualityLevel(99);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
  AppInfo::OpenURL("market://details?id=" + AppInfo::identifier());
  // The crash request is only noted down with its number, so the test goes on.
  AppInfo::ForceCrash(2);
  Handheld::Vibrate();
  EXPECT_EQ(AppInfo::openedUrls().size(), 1u);
  EXPECT_EQ(AppInfo::forcedCrashes(), std::vector<int>{2});
  EXPECT_EQ(Handheld::vibrations(), 1);
  Screen::SetSize(1000, 500);
  Screen::SetSafeArea({0, 40, 1000, 420});
  EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 1000, 420));
}

TEST_F(MediaTest, RecordedStateStartsFreshAfterAReset) {
  Handheld::Vibrate();
  Screen::SetSize(10, 10);
  // The reset clears the vibration count and brings back the default width of 1920.
  Loop::Reset();
  EXPECT_EQ(Handheld::vibrations(), 0);
  EXPECT_EQ(Screen::width(), 1920);
}

}  // namespace engine::test
