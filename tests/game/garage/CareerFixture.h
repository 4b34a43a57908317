#pragma once
// The garage around its career and lock pieces: profile, session with the derby trials, adverts on the
// stand-in SDK with the no-internet popup and the no-video notice, the window manager with a shop
// window, the top bar, the crash-test loader, and small scenes for the trials and maps to load.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Resources.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/foundation/userinterfacemanager/core/Window.h"
#include "game/garage/TopBar.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

namespace garage_test {

class Career : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test_support::ResetServiceStandIns();
    for (const char* scene : {"Garage", "DerbyArena1", "DerbyArena2", "NEWFREEMODE", "RampJump1", "WallCrashTest"}) {
      // The scenes are empty; a test only needs to see which one became active.
      engine::SceneManager::Register(scene, [](engine::Scene&) {});
    }
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    session = engine::GameObject::Create("Session")->AddComponent<SessionData>();
    // Fifteen records, one for each button of the derby page. Even indices use DerbyArena1 and odd
    // ones DerbyArena2, so trial 0 loads DerbyArena1.
    for (int i = 0; i < 15; ++i) {
      session->derbyTrialDatas.push_back({i, i % 2 == 0 ? "DerbyArena1" : "DerbyArena2", {"L04"}, 250.f});
    }
    SceneLoader::EnsureExists();
    windows = engine::GameObject::Create("WindowManager")
                  ->AddComponent<UserInterfaceManager::Management::UserInterfaceManager>();
    shop = Config("Shop");
    auto* offline = engine::GameObject::Create("NoInternet")->AddComponent<NoInternetPopup>();
    offline->popup = engine::GameObject::Create("Popup", offline->transform());
    // Off from the start, so that a popup found showing was opened during the test.
    offline->popup->SetActive(false);
    engine::GameObject* notice = engine::GameObject::Create("NoAds");
    notice->AddComponent<NoAdsLoaded>()->canvasGroup = notice->AddComponent<engine::CanvasGroup>();
    auto* bar = engine::CreateUiObject("TopBar")->AddComponent<TopBar>();
    bar->MoneyValue = engine::GameObject::Create("Money", bar->transform())->AddComponent<engine::Text>();
    bar->currencyParent = engine::RectOf(bar->gameObject());
    Frames(1);
  }
  void TearDown() override {
    AdsManager::ResetForTests();
    EngineTest::TearDown();
  }

  // Makes a window config whose prefab is named after the id, as "Shop" gives "ShopWindow". The
  // lambda fills in the root object when the prefab is instantiated.
  static std::shared_ptr<WindowConfig> Config(const std::string& id) {
    auto config = std::make_shared<WindowConfig>(id);
    config->id = id;
    config->window = std::make_shared<engine::Prefab>(id + "Window", [](engine::GameObject& root) {
      root.AddComponent<engine::Canvas>();
      root.AddComponent<Window>();
    });
    return config;
  }
  // Compares the active window's object name with the name Config gave its prefab, so the two must
  // keep the same suffix. With no active window the answer is false.
  bool IsOpen(const std::string& id) const {
    Window* w = windows->ActiveWindow();
    return w && w->gameObject()->name() == id + "Window";
  }
  // Needs the top bar that SetUp creates, since Instance is used without a null check.
  static std::string ShownMoney() { return TopBar::Instance->MoneyValue->text(); }
  static int Logged(const std::string& name) {
    int n = 0;
    // Each exact match adds 1; a name that merely begins the same does not count.
    for (const std::string& e : engine::AnalyticsSdk::LoggedNames()) n += e == name;
    return n;
  }
  // Lets a requested scene load finish.
  static void Settle() { engine::Loop::RunFor(2.f); }

  SessionData* session = nullptr;
  UserInterfaceManager::Management::UserInterfaceManager* windows = nullptr;
  std::shared_ptr<WindowConfig> shop;
};

}  // namespace garage_test
