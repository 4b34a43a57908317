// What the code below the online subsystem reads of a match follows the party controller's mode, and
// the menu button leaves the online mode through it.
#include "game/appflow/online/OnlineMatch.h"

#include "engine/core/GameObject.h"
#include "game/appflow/arenaloaders/MenuLoadButtons.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "tests/game/multiplayer/OnlineFixture.h"

namespace online::test {
namespace {

using MPC = MultiplayerPartyController;

class OnlineHooksTest : public OnlineTest {
 protected:
  // The mode and the online kind are static and would carry over into the next test. They are
  // reset before the base TearDown, while the engine that holds the controller is still up.
  void TearDown() override {
    MPC::SetMode(MPC::GameMode::SinglePlayer);
    MPC::ModeInMultiplayer = MPC::MultiplayerMode::None;
    OnlineTest::TearDown();
  }
};

TEST_F(OnlineHooksTest, TheMatchAsLowerCodeSeesItFollowsThePartyControllersModes) {
  struct Case {
    MPC::GameMode mode;
    MPC::MultiplayerMode kind;
    bool multiplayer, freeRide, derby;
  };
  // The single-player rows still carry an online kind, to show that the kind counts for nothing
  // until the mode is multiplayer.
  const Case cases[] = {
      {MPC::GameMode::SinglePlayer, MPC::MultiplayerMode::Derby, false, false, false},
      {MPC::GameMode::SinglePlayer, MPC::MultiplayerMode::FreeRide, false, false, false},
      {MPC::GameMode::Multiplayer, MPC::MultiplayerMode::Derby, true, false, true},
      {MPC::GameMode::Multiplayer, MPC::MultiplayerMode::FreeRide, true, true, false},
  };
  for (const Case& c : cases) {
    // Puts mode and kind into one number, mode in the tens and kind in the units, so a failure
    // names its row.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.kind));
    // Set before the mode, because a switch to multiplayer with the kind unset picks free ride.
    MPC::ModeInMultiplayer = c.kind;
    MPC::SetMode(c.mode);
    EXPECT_EQ(OnlineMatch::IsMultiplayer(), c.multiplayer);
    EXPECT_EQ(OnlineMatch::IsFreeRide(), c.freeRide);
    EXPECT_EQ(OnlineMatch::IsDerby(), c.derby);
  }
}

TEST_F(OnlineHooksTest, TheMenuButtonOfAnOnlineLevelLeavesTheOnlineMode) {
  MPC::SetMode(MPC::GameMode::Multiplayer);
  ASSERT_TRUE(OnlineMatch::IsMultiplayer());
  auto* button = engine::GameObject::Create("Menu")->AddComponent<LoadLevelOnClick>();
  button->OnClick();
  EXPECT_EQ(MPC::Mode(), MPC::GameMode::SinglePlayer);
  EXPECT_FALSE(OnlineMatch::IsMultiplayer());
  // The mode changes at once, but the controller object is gone only after a frame.
  Frames(1);
  EXPECT_TRUE(engine::FindObjectsOfType<MPC>().empty());
}

}  // namespace
}  // namespace online::test
