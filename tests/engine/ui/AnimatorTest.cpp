#include "engine/ui/Animator.h"

#include "engine/core/Methods.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

struct ClipReceiver : Component {
  int completes = 0;
  void AnimationComplete() { ++completes; }
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Methods::Register<ClipReceiver>("AnimationComplete", &ClipReceiver::AnimationComplete);
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("show", AnimatorParameterType::Trigger)
        .AddParameter("hide", AnimatorParameterType::Trigger)
        .AddParameter("speed", AnimatorParameterType::Float, 1)
        .AddState({"Idle", 0, false, 1, "", {}})
        .AddState({"Show", 1.f, false, 1, "speed", {"AnimationComplete"}})
        .AddState({"Hide", 1.f, false, 1, "speed", {"AnimationComplete"}})
        .AddTransition({"", "Show", {{"show", AnimatorCondition::Mode::If, 0}}})
        .AddTransition({"", "Hide", {{"hide", AnimatorCondition::Mode::If, 0}}});
    GameObject* g = GameObject::Create("View");
    receiver = g->AddComponent<ClipReceiver>();
    anim = g->AddComponent<Animator>();
    anim->runtimeAnimatorController = ctl;
  }
  Animator* anim = nullptr;
  ClipReceiver* receiver = nullptr;
};

TEST_F(AnimatorTest, TriggerSwitchesStateOnceAndTheClipEndCallsItsEvent) {
  anim->SetFloat("speed", 1 / 0.2f);  // a 1 s clip played in 0.2 s
  anim->SetTrigger("show");
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Show");
  EXPECT_FALSE(anim->IsTriggerSet("show"));  // used up
  Frames(10);
  EXPECT_EQ(receiver->completes, 0);
  Frames(3);
  EXPECT_EQ(receiver->completes, 1);
  Frames(30);
  EXPECT_EQ(anim->currentState(), "Show");  // not retriggered
  EXPECT_EQ(receiver->completes, 1);
  anim->SetTrigger("hide");
  Frames(1);
  anim->CompleteCurrentClip();
  EXPECT_EQ(receiver->completes, 2);
  ASSERT_EQ(anim->events().size(), 2u);
  EXPECT_EQ(anim->events()[1].state, "Hide");
}

TEST_F(AnimatorTest, PlayStartsAStateFromItsStartAndUnknownNamesWarn) {
  anim->Play("Show", -1, 0.5f);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
  anim->Play("Show");
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.f);
  anim->Play("Nope");
  anim->SetBool("missing", true);
  EXPECT_EQ(anim->currentState(), "Show");
  EXPECT_TRUE(log.Contains("Nope"));
  EXPECT_TRUE(log.Contains("Parameter 'missing' does not exist."));
}

}  // namespace engine::test
