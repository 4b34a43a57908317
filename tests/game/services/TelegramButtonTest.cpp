// The channel button: opens the channel by language, pays its reward once a second later to a
// receiver, keeps it paid across restarts, and ignores clicks while the reward is on its way.
#include "game/services/TelegramButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/media/Device.h"
#include "engine/services/AnalyticsSdk.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;

class TelegramButtonTest : public engine::test::EngineTest {
 protected:
  // Builds the button on a switched-off object and switches it on last, so that its start finds
  // the addresses, labels and receiver in place. Without a receiver giveRewardEvent stays empty,
  // which is the unpaid case.
  TelegramButton* Button(bool withReceiver = true) {
    auto* go = engine::GameObject::Create("Channel");
    main = go->AddComponent<engine::Text>();
    auto* rewardGo = engine::GameObject::Create("Reward");
    reward = rewardGo->AddComponent<engine::UILabel>();
    go->SetActive(false);
    auto* b = go->AddComponent<TelegramButton>();
    b->ruURL = "https://t.me/ru";
    b->otherURL = "https://t.me/en";
    b->mainText = main;
    b->rewardLabel = reward;
    if (withReceiver) b->giveRewardEvent.Add(b, [this](int v) { paid += v; });
    go->SetActive(true);
    return b;
  }
  engine::Text* main = nullptr;
  engine::UILabel* reward = nullptr;
  int paid = 0;
};

TEST_F(TelegramButtonTest, TheFirstVisitPaysOnceAndLaterClicksOnlyOpenTheChannel) {
  int global = 0;
  TelegramButton::GlobalGiveRewardEvent().Add([&global](int v) { global += v; });
  TelegramButton* b = Button();
  EXPECT_EQ(main->text(), "Subscribe to receive a reward");
  EXPECT_EQ(reward->text(), "+500");
  b->OnClick();
  b->OnClick();  // inside the wait: ignored
  // Thirty frames are about half a second, short of the one second wait; the 40 that follow carry
  // it past the end.
  Frames(30);
  EXPECT_EQ(paid, 0) << "paid after the wait";
  // The key is written with the payment and not with the click, so leaving during the wait does
  // not use up the reward.
  EXPECT_FALSE(PlayerPrefs::HasKey("Reward_Tg_url"));
  Frames(40);
  EXPECT_EQ(paid, 500);
  EXPECT_EQ(global, 500);
  EXPECT_EQ(PlayerPrefs::GetInt("Reward_Tg_url", 0), 1);
  EXPECT_EQ(main->text(), "Go to channel");
  EXPECT_EQ(reward->text(), "Reward received!");
  b->OnClick();
  Frames(120);
  EXPECT_EQ(paid, 500);
  // Three clicks gave two visits: the first one and the one after the payment. The click inside
  // the wait opened nothing.
  EXPECT_EQ(engine::AppInfo::openedUrls(), (std::vector<std::string>{"https://t.me/en", "https://t.me/en"}));
}

TEST_F(TelegramButtonTest, RussianPlayersGetTheRussianChannelAndTexts) {
  // The language has to be set before the button is built, because the text is already checked
  // before any click.
  engine::AppInfo::SetSystemLanguage(engine::SystemLanguage::Russian);
  TelegramButton* b = Button();
  EXPECT_EQ(main->text(), "Подпишись, чтобы получить награду");
  b->OnClick();
  Frames(70);
  EXPECT_EQ(engine::AppInfo::openedUrls(), (std::vector<std::string>{"https://t.me/ru"}));
  EXPECT_EQ(main->text(), "Перейти на канал");
  EXPECT_EQ(reward->text(), "Награда получена!");
}

TEST_F(TelegramButtonTest, APaidRewardStartsPaidInTheNextRun) {
  // The key is stored before the button exists, as it would be after a restart; the button reads
  // it at its start and the later click pays nothing.
  PlayerPrefs::SetInt("Reward_Tg_url", 1);
  TelegramButton* b = Button();
  EXPECT_TRUE(b->rewardEarned);
  EXPECT_EQ(reward->text(), "Reward received!");
  b->OnClick();
  Frames(120);
  EXPECT_EQ(paid, 0);
}

TEST_F(TelegramButtonTest, WithNobodyToPayTheRewardStaysUnpaid) {
  TelegramButton* b = Button(false);
  b->OnClick();
  Frames(70);
  EXPECT_FALSE(b->rewardEarned);
  EXPECT_FALSE(PlayerPrefs::HasKey("Reward_Tg_url"));
  EXPECT_TRUE(log.Contains("[TelegramButton]"));
  // The flag blocks clicks during the wait, so it must be cleared on the failed path too, or the
  // button would stay dead.
  EXPECT_FALSE(b->routineIsStarted) << "the next click tries again";
}

}  // namespace
