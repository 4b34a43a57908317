// The frame counter, the developer-mode switches and the localisation package's helpers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/ui/UIWidget.h"
#include "game/appflow/settings/DevMode.h"
#include "game/appflow/settings/Fps.h"
#include "game/appflow/settings/LeanLocalization.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class DevAndLocaleTest : public engine::test::EngineTest {};

TEST_F(DevAndLocaleTest, TheCounterShowsTheFrameRateOrPause) {
  auto* fps = GameObject::Create("Fps")->AddComponent<Fps>();
  // Thirty frames of 1/60 s, half a second, must be enough for the counter to produce its first
  // reading.
  Frames(30);
  EXPECT_EQ(fps->label(), "FPS :60");
  auto* drawn = fps->transform()->Find("FpsLabel")->gameObject()->GetComponent<engine::UILabel>();
  EXPECT_EQ(drawn->text(), "FPS :60");
  EXPECT_EQ(drawn->color, (engine::Color{1, 0, 0, 1}));
  // Half speed is already reported as a pause; the scale does not have to reach 0.
  engine::Time::SetTimeScale(0.5f);
  Frames(60);
  EXPECT_EQ(fps->label(), "Pause");
  engine::Time::SetTimeScale(1.f);
  // Frames twice as long must halve the reading, so the counter has to follow real frame length
  // and drop the earlier 60.
  Frames(60, 1.f / 30.f);
  EXPECT_EQ(fps->label(), "FPS :30");
}

TEST_F(DevAndLocaleTest, FlagsAreReadByKeyAndAClientHidesItsAndroidObjects) {
  auto* dev = GameObject::Create("Dev")->AddComponent<DevModeManager>();
  // The key "cheats" appears twice with opposite values; the first entry wins, so GetFlag returns
  // true.
  dev->flags = {{"cheats", true}, {"logs", false}, {"cheats", false}};
  EXPECT_TRUE(dev->GetFlag("cheats"));
  EXPECT_FALSE(dev->GetFlag("logs"));
  // An unknown key counts as off and leaves a message in the log, so a mistyped name can be
  // noticed.
  EXPECT_FALSE(dev->GetFlag("unknown"));
  EXPECT_TRUE(log.Contains("[DevModeManager] no flag 'unknown'"));

  auto* client = GameObject::Create("Client")->AddComponent<DevModeClient>();
  client->objectsForHideOnAndroid = {GameObject::Create("AddMoney")};
  client->objectsForHideOnIOS = {GameObject::Create("IosOnly")};
  // The lists are filled after AddComponent, so the hiding has to wait for the component's first
  // frame. Only the Android list is affected here; the iOS object stays active.
  Frames(1);
  EXPECT_FALSE(client->objectsForHideOnAndroid[0]->activeSelf());
  EXPECT_TRUE(client->objectsForHideOnIOS[0]->activeSelf());
}

TEST_F(DevAndLocaleTest, TheManagerAndTheLocaleKeeperSurviveLoadsAndTheFirstWins) {
  engine::SceneManager::Register("A", [](engine::Scene&) {
    GameObject::Create("Dev")->AddComponent<DevModeManager>();
    GameObject::Create("Lean")->AddComponent<DontDestroyLean>();
  });
  engine::SceneManager::Register("B", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("A");
  Frames(1);
  DevModeManager* dev = DevModeManager::Instance();
  DontDestroyLean* lean = DontDestroyLean::Instance();
  // Loading A again creates a second manager and a second keeper. The pointers taken after the
  // first load must stay the instances, and the newcomers must be gone by the counts below; scene
  // B then shows that the survivors do not depend on A.
  engine::SceneManager::LoadScene("A");
  Frames(1);
  engine::SceneManager::LoadScene("B");
  Frames(1);
  EXPECT_EQ(DevModeManager::Instance(), dev);
  EXPECT_EQ(DontDestroyLean::Instance(), lean);
  EXPECT_EQ(engine::FindObjectsOfType<DontDestroyLean>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<DevModeManager>().size(), 1u);
}

TEST_F(DevAndLocaleTest, ALocalisedLabelFollowsTheLanguageAndFallsBackToItsOwnText) {
  engine::Localization::AddTranslation("English", "menu.play", "Play");
  engine::Localization::AddTranslation("Russian", "menu.play", "Играть");
  engine::Localization::SetCurrentLanguage("English");
  // The second key has no translation in either language, so its label must keep the text it was
  // built with.
  struct Case {
    const char* key;
    const char* english;
    const char* russian;
  } cases[] = {{"menu.play", "Play", "Играть"}, {"menu.nothing", "Built text", "Built text"}};
  for (const Case& c : cases) {
    // The previous round ended in Russian, so the language is set back before the next label is
    // made.
    engine::Localization::SetCurrentLanguage("English");
    GameObject* g = GameObject::Create("Label");
    // Kept inactive while it is put together, so that the localising component wakes up only when
    // the label has its text and the key is set. Activated earlier, it would work with an empty
    // key.
    g->SetActive(false);
    g->AddComponent<engine::UILabel>()->SetText("Built text");
    auto* lean = g->AddComponent<LeanLocalizedNGUILabel>();
    lean->TranslationName = c.key;
    g->SetActive(true);
    EXPECT_EQ(lean->FallbackText, "Built text");
    EXPECT_EQ(lean->label->text(), c.english) << c.key;
    engine::Localization::SetCurrentLanguage("Russian");
    // Changed without running a frame: an active label has to react to the language switch itself.
    EXPECT_EQ(lean->label->text(), c.russian) << c.key;
    // Removes the label before the next key, so that old and new labels do not both listen to the
    // language.
    engine::Destroy(g);
    Frames(1);
  }
}

}  // namespace
