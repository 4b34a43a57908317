// The list of other apps, downloaded from a loopback server: what a good list shows, and that a
// malformed, oversized, slow or missing answer leaves it empty within its time-out.
#include "game/services/AppsPanel.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/media/Device.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using crash_test::LoopbackHttpServer;

// A 2x3 PNG's signature and header: enough for its size.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03\x08\x06\0\0\0\x9a\x5e\x5c\x1c", 33);

std::string Row(const std::string& store, const std::string& icon) {
  return "<row><string>" + store + "</string><string>" + icon + "</string><int>7</int></row>";
}
std::string Store(const std::string& id) { return "https://play.google.com/store/apps/details?id=" + id; }

class AppsPanelTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AppInfo::SetIdentifier("com.test.crash");
    server.Serve("/ok", {"", 204});
    AppsPanel::probeUrl = server.Url("/ok");
    AppsPanel::listRequest.timeoutSeconds = 0.8f;
    engine::Resources::RegisterPrefab("Entry", [](engine::GameObject& root) {
      root.AddComponent<engine::Image>();
      root.AddComponent<AppPrefabScript>();
    });
  }
  // The panel, switched on (and so downloading) from `path`; frames run until both answers are in.
  AppsPanel* Open(const std::string& path) {
    if (!panel) {
      auto* go = engine::GameObject::Create("Apps");
      go->SetActive(false);
      list = engine::GameObject::Create("List", go->transform());
      offline = engine::GameObject::Create("Offline", go->transform());
      panel = go->AddComponent<AppsPanel>();
      panel->configUrl = server.Url(path);
      panel->appPrefab = engine::Resources::Load<engine::Prefab>("Entry");
      panel->layoutParent = list->transform();
      panel->noInternetPanel = offline;
    }
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    Settle();
    return panel;
  }
  void Settle() {
    auto start = std::chrono::steady_clock::now();
    while ((panel->Loading() || engine::HttpClient::InFlight() > 0) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      Frames(1);
    }
    EXPECT_FALSE(panel->Loading()) << "the panel still waits";
    Frames(1);
  }
  std::vector<AppPrefabScript*> Entries() const {
    std::vector<AppPrefabScript*> out;
    for (engine::Transform* t : list->transform()->children()) {
      if (auto* a = t->gameObject()->GetComponent<AppPrefabScript>()) out.push_back(a);
    }
    return out;
  }
  LoopbackHttpServer server;
  AppsPanel* panel = nullptr;
  engine::GameObject* list = nullptr;
  engine::GameObject* offline = nullptr;
};

TEST_F(AppsPanelTest, AGoodListShowsTheOtherAppsWithTheirIcons) {
  server.Serve("/icon.png", {kPng, 200, 0, 0, "image/png"});
  server.Serve("/list.xml",
               {"<document>" + Row(Store("com.test.crash"), server.Url("/icon.png")) +  // this app: left out
                Row(Store("com.other.one"), server.Url("/icon.png")) +
                Row(" " + Store("com.other.two") + "\n", "") +
                Row("https://evil.example/store/apps/details?id=com.x", "") +       // another host
                Row("http://play.google.com/store/apps/details?id=com.x", "") +     // not https
                Row(Store("com.x&amp;y=1"), "") +                                   // decoded: not an id
                "</document>"});
  Open("/list.xml");
  EXPECT_FALSE(offline->activeSelf());
  ASSERT_EQ(panel->allTextDic.size(), 3u);
  auto entries = Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->storeLink, Store("com.other.one"));
  EXPECT_EQ(entries[1]->storeLink, Store("com.other.two"));
  auto* icon = entries[0]->GetComponent<engine::Image>();
  ASSERT_TRUE(icon->sprite);
  EXPECT_EQ(icon->sprite->size(), (engine::Vector2{2, 3}));

  entries[0]->OpenStore();
  EXPECT_EQ(engine::AppInfo::openedUrls(), (std::vector<std::string>{Store("com.other.one")}));
  EXPECT_EQ(engine::EngineAnalytics::Sent().back(), "MORE CRASHTESTS: ON-APP CLICK");
}

TEST_F(AppsPanelTest, OpeningTwiceDownloadsTwiceAndShowsOnce) {
  server.Serve("/list.xml", {"<document>" + Row(Store("com.other.one"), "") + "</document>"});
  Open("/list.xml");
  Open("/list.xml");
  EXPECT_EQ(server.Hits("/list.xml"), 2);
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(AppsPanelTest, ARowWithoutTwoLinksEndsTheListAndRowsAreCapped) {
  std::string rows;
  for (int i = 0; i < 40; ++i) rows += Row(Store("com.other.a" + std::to_string(i)), "");
  server.Serve("/long.xml", {"<document>" + rows + "</document>"});
  server.Serve("/cut.xml", {"<document>" + Row(Store("com.other.a"), "") + "<row><string>" + Store("com.other.b") +
                            "</string></row>" + Row(Store("com.other.c"), "") + "</document>"});
  Open("/long.xml");
  EXPECT_EQ(Entries().size(), AppsPanel::maxRows);
  panel->configUrl = server.Url("/cut.xml");
  Open("/cut.xml");
  EXPECT_EQ(Entries().size(), 1u);
}

struct BadAnswer {
  const char* name;
  LoopbackHttpServer::Answer answer;
};
void PrintTo(const BadAnswer& b, std::ostream* os) { *os << b.name; }

class AppsPanelBadAnswers : public AppsPanelTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(AppsPanelBadAnswers, LeaveTheListEmptyWithinTheTimeOut) {
  server.Serve("/list.xml", {"<document>" + Row(Store("com.other.one"), "") + "</document>"});
  Open("/list.xml");
  ASSERT_EQ(Entries().size(), 1u);
  server.Serve("/list.xml", GetParam().answer);
  auto start = std::chrono::steady_clock::now();
  Open("/list.xml");
  EXPECT_LT(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(), 3.f);
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(panel->allTextDic.empty());
}

const std::string kRows = Row(Store("com.other.one"), "");
INSTANTIATE_TEST_SUITE_P(
    Answers, AppsPanelBadAnswers,
    ::testing::Values(BadAnswer{"Malformed", {"<document>" + kRows + "<row>"}},
                      BadAnswer{"NotTheList", {"<html><body>" + kRows + "</body></html>"}},
                      BadAnswer{"Oversized", {"<document>" + std::string(200 * 1024, ' ') + kRows + "</document>"}},
                      BadAnswer{"Slow", {"<document>" + kRows + "</document>", 200, 5.f}},
                      BadAnswer{"Missing", {"", 404}},
                      BadAnswer{"Empty", {""}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AppsPanelTest, AFailedProbeShowsTheNoInternetPanel) {
  AppsPanel::probeUrl = server.Url("/nothing-here");
  server.Serve("/list.xml", {"<document/>"});
  Open("/list.xml");
  EXPECT_TRUE(offline->activeSelf());
}

TEST_F(AppsPanelTest, TheFreeAppButtonHidesItself) {
  auto* go = engine::GameObject::Create("FreeApp");
  auto* f = go->AddComponent<freeApp>();
  f->img = go->AddComponent<engine::Image>();
  f->img->sprite = engine::Sprite::Create("Gift");
  Frames(2);
  EXPECT_FALSE(go->activeSelf());
  f->OpenLink();
  EXPECT_TRUE(engine::AppInfo::openedUrls().empty());
}

}  // namespace
