// The self-running music mixer and the clip player of the "Sounds" folder.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "game/appflow/sound/GameSoundMixer.h"
#include "game/appflow/sound/SoundPlayer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::GameObject;

// Runs the music mixer and the clip player inside the engine test fixture and checks what reaches
// their audio sources. Each fixture has a builder that wires one component to a source, and the
// tests then move time on with Frames, at 60 frames to the second. Mixer tests follow volume and
// clip over a track's length. Clip player tests follow the objects made for one-shots and named
// loops, and the log lines left when a clip is refused.
class MixerTest : public engine::test::EngineTest {
 protected:
  GameSoundMixer* Mixer(std::vector<std::shared_ptr<AudioClip>> clips) {
    GameObject* g = GameObject::Create("Mixer");
    auto* src = g->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    src->SetVolume(0.f);
    auto* m = g->AddComponent<GameSoundMixer>();
    m->audioSource = src;
    m->clips = std::move(clips);
    return m;
  }
};

// The frame counts add up to moments of one clip: 6 s, then 55 s, 58 s and 59.1 s. The volume is
// level at the first two, falling at the third, and the clip has changed at the last, a second
// before its end.
TEST_F(MixerTest, ASixtySecondClipFadesInAndOutAndTheNextStartsAtFiftyNine) {
  auto a = AudioClip::Create("A", 60.f), b = AudioClip::Create("B", 60.f);
  GameSoundMixer* m = Mixer({a, b});
  Frames(1);
  // The opening clip is recorded, not assumed to be A, so the test holds whichever of the two
  // starts.
  auto first = m->audioSource->clip;
  ASSERT_TRUE(first);
  Frames(60 * 6, 1.f / 60.f);
  EXPECT_NEAR(m->audioSource->volume(), 0.9f, 0.02f);
  Frames(60 * 49);  // 55 s in
  EXPECT_NEAR(m->audioSource->volume(), 0.9f, 0.02f);
  Frames(60 * 3);   // 58 s: fading out
  EXPECT_LT(m->audioSource->volume(), 0.6f);
  EXPECT_EQ(m->audioSource->clip, first);
  Frames(60 * 1 + 6);  // just past 59 s
  EXPECT_NE(m->audioSource->clip, first);
}

TEST_F(MixerTest, BattleSwitchesToTheBattleClipOnceAndBack) {
  auto a = AudioClip::Create("A", 60.f), battle = AudioClip::Create("Battle", 90.f);
  GameSoundMixer* m = Mixer({a});
  m->battleClip = battle;
  Frames(1);
  m->SetBattle(true);
  EXPECT_EQ(m->audioSource->clip, battle);
  EXPECT_TRUE(m->audioSource->isPlaying());
  m->SetBattle(false);
  // With a single entry in the list, the return from battle can only lead to A.
  EXPECT_EQ(m->audioSource->clip, a);
  m->Mute(true);
  EXPECT_TRUE(m->audioSource->mute);
}

TEST_F(MixerTest, AMixerWithoutClipsStaysSilentWithALogLine) {
  GameSoundMixer* m = Mixer({});
  Frames(3);
  m->SetBattle(true);
  EXPECT_FALSE(m->audioSource->isPlaying());
  EXPECT_TRUE(log.Contains("[GameSoundMixer] no source or no clips"));
}

class ClipPlayerTest : public engine::test::EngineTest {
 protected:
  SoundPlayer* Player() {
    // The clips are registered before the component is added, because the folder is read during
    // AddComponent: the empty-folder test finds its log line without running a frame.
    AudioClip::Register("Sounds/Horn", 1.5f);
    AudioClip::Register("Sounds/Engine", 4.f);
    GameObject* g = GameObject::Create("SoundPlayer");
    auto* loop = GameObject::Create("Loop", g->transform())->AddComponent<engine::AudioSource>();
    loop->playOnAwake = false;
    auto* p = g->AddComponent<SoundPlayer>();
    p->loopSoundSource = loop;
    p->sources = {loop};
    return p;
  }
};

TEST_F(ClipPlayerTest, AOneShotPlaysOnItsOwnObjectAndGoesAfterTheClip) {
  SoundPlayer* p = Player();
  engine::AudioSource* s = p->PlaySound(AudioClip::Create("Horn", 1.5f), 0.4f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "OneShotObject_Horn");
  EXPECT_FLOAT_EQ(s->volume(), 0.4f);
  engine::Ref<GameObject> shot = s->gameObject();
  // 100 frames are about 1.67 s, just past the 1.5 s clip, so the Ref must have emptied by then.
  Frames(100);
  EXPECT_FALSE(shot);
}

TEST_F(ClipPlayerTest, MissingOrUnknownClipsOnlyWarn) {
  SoundPlayer* p = Player();
  struct Case {
    std::shared_ptr<AudioClip> clip;
    const char* line;
  } cases[] = {{nullptr, "Audioclip not attached to script"},
               {AudioClip::Create("Siren", 2.f), "Can't find audioclip with name : Siren"}};
  for (const Case& c : cases) {
    EXPECT_EQ(p->PlaySound(c.clip, 1.f), nullptr);
    p->PlayLoopSound(c.clip, 0.f, "x");
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
  }
  EXPECT_TRUE(p->loopObjectsList.empty());
}

TEST_F(ClipPlayerTest, AnEmptyFolderIsReported) {
  GameObject::Create("P")->AddComponent<SoundPlayer>();
  EXPECT_TRUE(log.Contains("Can't find sounds in dir _assets/Resources/Sounds_!"));
}

TEST_F(ClipPlayerTest, ADelayedLoopStartsAfterItsDelayUnlessStopped) {
  auto engineClip = AudioClip::Create("Engine", 4.f);
  for (bool stop : {false, true}) {
    SoundPlayer* p = Player();
    p->PlayLoopSound(engineClip, 2.f, "");
    // One second passes inside the 2 s delay; the 70 frames below bring the total to about 2.17 s.
    Frames(60);
    EXPECT_FALSE(p->loopSoundSource->isPlaying());
    if (stop) p->StopLoopSound("");
    Frames(70);
    EXPECT_EQ(p->loopSoundSource->isPlaying(), !stop) << stop;
    engine::Destroy(p->gameObject());
    Frames(1);
  }
}

TEST_F(ClipPlayerTest, NamedLoopsLiveOncePerPostfixAndStopByName) {
  SoundPlayer* p = Player();
  auto engineClip = AudioClip::Create("Engine", 4.f);
  p->PlayLoopSound(engineClip, 0.f, "car1");
  p->PlayLoopSound(engineClip, 0.f, "car1");
  p->PlayLoopSound(engineClip, 0.f, "car2");
  EXPECT_EQ(p->transform()->Find("LoopSoundObject_car1") != nullptr, true);
  // Three calls leave two entries, since the second "car1" finds its loop already there.
  EXPECT_EQ(p->loopObjectsList.size(), 2u);
  p->SetLoopVolume(0.3f);
  EXPECT_FLOAT_EQ(p->loopObjectsList["car2"]->GetComponent<engine::AudioSource>()->volume(), 0.3f);
  p->StopLoopSound("car1");
  // Stopping a name that has no loop changes nothing: only car1 leaves the list.
  p->StopLoopSound("nobody");
  Frames(1);
  EXPECT_EQ(p->loopObjectsList.size(), 1u);
  EXPECT_EQ(p->transform()->Find("LoopSoundObject_car1"), nullptr);
  p->MuteSounds(true);
  EXPECT_TRUE(p->loopSoundSource->mute);
}

}  // namespace
