// The career and map window of the garage, opened by "Canvas/Career": a main page with the career's
// progress and the way to each kind of play (crash tests, the two trial series, the crash arenas and
// free maps, the derby arenas, the ramp jumps), one page each, and the unlock popup of the pages that
// wait for a player level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/appflow/SceneLoaderButtonHandler.h"
#include "game/crashtests/levelselectpanel/levelSelect.h"
#include "game/foundation/tamselutils/ui/ButtonView.h"
#include "game/foundation/userinterfacemanager/animations/CanvasGroupWindowAnimation.h"
#include "game/foundation/userinterfacemanager/core/Window.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/crashgarage/SubPanels.h"
#include "game/garage/crashgarage/career/LevelLocks.h"
#include "game/garage/crashgarage/career/MapPages.h"
#include "game/garage/crashgarage/career/TrialItems.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using UserInterfaceManager::Extentions::ButtonAction;
using UserInterfaceManager::Extentions::ButtonOpenWindow;

namespace scenes::garage {

namespace {

// Each name is used three ways: as the scene to load, as the key for the level's id and stars, and
// as the text on its button. The order here is the order on the page, four to a row.
const std::vector<std::string> kCrashTests{"WallCrashTest",      "ManyWallsCrashTest", "GlassWallCrashTest",
                                           "HeadOnCarCrashTest", "RampCrashTest",      "SideImpactCrashTest",
                                           "HeadOnCrashTest",    "SideImpact2CarsCrashTest"};
// These maps get the collected and total coins with a bar; the free maps below get a plain button
// with the name.
const std::vector<std::string> kCoinMaps{"NEWFREEMODE", "FREEMODE_INDUSTRIAL", "CRASHARENA1"};
const std::vector<std::string> kFreeMaps{"FREEMODE", "city", "test_angar"};
const std::vector<std::string> kDerbyMaps{"DerbyArena1", "DerbyArena2", "CrashArena"};
const std::vector<std::string> kRampJumps{"RampJump1", "RampJump2"};

// A page that waits for a player level: its name, level, price and videos.
struct Lock {
  // This becomes the ItemName of the LockedItem, so the two locks need different texts.
  const char* item;
  int level;
  float cost;
  int videos;
};
// Derby trials open at player level 2, or earlier for 2000 coins or three videos; ramp jumps at
// level 3, or for 4000 coins or two videos.
constexpr Lock kDerbyLock{"career_derby_trials", 2, 2000.f, 3};
constexpr Lock kRampLock{"career_ramp_jumps", 3, 4000.f, 2};

std::shared_ptr<WindowConfig> Config(const std::string& id) {
  auto config = std::make_shared<WindowConfig>(id);
  config->id = id;
  return config;
}

// The root of a window: full screen, faded in, taking every tap off the garage behind it.
GameObject* WindowRoot(GameObject& root, engine::Vector2 panel) {
  ScaledWindowRoot(root);
  GameObject* back = Panel(&root, "Panel", {0, 0}, panel);
  back->GetComponent<engine::Image>()->raycastTarget = true;
  // Callers get the panel and not the root, so everything they add lies on it and is placed from
  // its middle.
  return back;
}

void CloseButton(GameObject* parent, engine::Vector2 at) {
  GameObject* close = Button(parent, "Close", at, "Close", nullptr, {220, 80});
  // The button has no click listener of its own; this component and its action do the closing.
  close->AddComponent<ButtonOpenWindow>()->action = ButtonAction::CloseWindow;
}

// A number on a panel (not on a button: the star colour does not read on a button's blue).
engine::Text* Figure(GameObject* parent, const std::string& name, engine::Vector2 at, float width = 160.f) {
  engine::Text* t = Label(parent, name, at, "0", width);
  t->color = style::kStar;
  return t;
}

// The window's pages: one exclusive group of sub-panels, each switching its page on and off.
struct Pages {
  // Each view made by Page keeps a share of this group, so the group lives on after the Pages
  // value, which is a local of the window's builder.
  std::shared_ptr<GroupSubPannel> group = std::make_shared<GroupSubPannel>();
  GroupSubPanelView* main = nullptr;
};

// Makes a page and the view that switches it. The view is returned for linking buttons to, and the
// page itself comes back through `made` for its content. The first call on a Pages value decides
// the starting page, so the main page must be made first.
GroupSubPanelView* Page(GameObject* window, Pages& pages, const std::string& name, const std::string& title,
                        GameObject** made) {
  GameObject* page = engine::CreateUiObject(name, window->transform());
  engine::RectOf(page)->SetSizeDelta({1920, 1080});
  engine::Text* t = Label(page, "Title", {0, 440}, title, 900);
  style::Style(t, style::TextRole::Title);
  // The view stays on while its page is switched off.
  GameObject* holder = GameObject::Create(name + "View", window->transform());
  auto* view = holder->AddComponent<GroupSubPanelView>();
  // Pages exclude one another only because their views share this group; a view with another group
  // would open on top of the current page.
  view->groupSubPannel = pages.group;
  view->gameObjects.emplace_back(page);
  view->pannelStatus = pages.main == nullptr;  // the first page is the one the window starts on
  // This must follow the status line above. Setting main first would make that test false for the
  // first page too, and the window would start with no page marked as open.
  if (!pages.main) pages.main = view;
  *made = page;
  return view;
}

// The object must carry a Button. The listener calls the view, which sits on a holder outside the
// page, so it can be reached while the page is off.
void Link(GameObject* button, GroupSubPanelView* view) {
  button->GetComponent<engine::Button>()->onClick.AddListener(view, [view] { view->OpenPannel(); });
}

void BackTo(GameObject* page, GroupSubPanelView* main) {
  // The button has the same place on each page, opposite the window's Close at the right end of
  // the same height.
  Link(Button(page, "Back", {-820, 440}, "Back", nullptr, {220, 80}), main);
}

// A lock over a page's button until the player's level, with its own unlock button.
void AddLock(GameObject* button, const std::string& caption, const Lock& lock, const std::shared_ptr<WindowConfig>& popup) {
  // The overlay takes its size from the button as it is now, so the button must have its final
  // size before the lock is added; a smaller overlay would leave an edge of it open to taps.
  GameObject* overlay = Panel(button, "Lock", {0, 0}, engine::RectOf(button)->sizeDelta());
  overlay->GetComponent<engine::Image>()->raycastTarget = true;  // the page's button takes no taps under it
  Label(overlay, "Caption", {-140, 0}, caption, 220);
  Icon(overlay, "Icon", {-5, 0}, {50, 50}, "Lock", style::kStar);
  Label(overlay, "LevelCaption", {80, 18}, "level", 110);
  auto* locked = overlay->AddComponent<LockedItem>();
  locked->ItemName = lock.item;
  locked->LevelRequired = lock.level;
  locked->AdsToUnlock = lock.videos;
  locked->MoneyCost = lock.cost;
  // Both locks are given the same popup config, so one window serves them and has to be filled for
  // the item that opened it.
  locked->lockedItemPopupConfig = popup;
  GameObject* holder = engine::CreateUiObject("Level", overlay->transform());
  engine::RectOf(holder)->SetAnchoredPosition({80, -20});
  engine::RectOf(holder)->SetSizeDelta({110, 40});
  locked->LevelRequiredText = Figure(holder, "Value", {0, 0}, 110);
  // It is a child of the overlay, not of the page's button, so it goes away together with the
  // lock.
  Button(overlay, "UnlockNow", {195, 0}, "Open", [locked] { locked->UnlockNowButton(); }, {110, 70}, true);
}

// The unlock popup's window.
std::shared_ptr<WindowConfig> LockedItemWindow(const std::shared_ptr<WindowConfig>& shop) {
  auto config = Config("LockedItem");
  // The config owns the prefab and the prefab owns this builder. A shared pointer captured here
  // would close the circle and none of them would ever be freed, so the builder holds a weak one.
  std::weak_ptr<WindowConfig> self = config;
  config->window = std::make_shared<engine::Prefab>("LockedItemWindow", [self, shop](GameObject& root) {
    GameObject* panel = WindowRoot(root, {1000, 560});
    auto* popup = panel->AddComponent<LockedItemPopup>();
    // This gives null if the config is already gone, so the config has to outlive the building of
    // its window. BuildCareer's map window builder holds a share of it.
    popup->lockedItemPopupConfig = self.lock();
    popup->shopPanelConfig = shop;
    popup->PopupTitle = Label(panel, "Title", {0, 200}, "", 900);
    Label(panel, "Question", {0, 120}, "or open it now:", 900);
    // The button is made without a caption, since the coin icon and the price stand in its place.
    // The callbacks hold a bare pointer to the popup, which belongs to the same window as the
    // buttons.
    GameObject* money = Button(panel, "WithMoney", {-220, -20}, "", [popup] { popup->UnlockWithMoney(); }, {380, 110}, true);
    Icon(money, "Coin", {-140, 0}, {50, 50}, "Coin", style::kStar);
    popup->MoneyPriceText = Label(money, "Price", {30, 0}, "0", 260);
    GameObject* video = Button(panel, "WithVideos", {220, -20}, "", [popup] { popup->WatchVideoToUnlock(); }, {380, 110});
    Icon(video, "Video", {-140, 0}, {50, 50}, "Video", style::kText);
    popup->AdsProgressText = Label(video, "Progress", {30, 0}, "0/0", 260);
    // The popup gets the button itself besides its clicks, so it can act on the button and not
    // only answer it.
    popup->videoButton = video->GetComponent<engine::Button>();
    Button(panel, "Close", {0, -200}, "Close", [popup] { popup->CloseWindow(); }, {260, 80});
  });
  return config;
}

// A trial button of either series.
template <class Item>
std::shared_ptr<engine::Prefab> TrialButton(const std::string& name) {
  return std::make_shared<engine::Prefab>(name, [](GameObject& root) {
    // The size equals the cell size of the grid in TrialsPage; change them together, with the lock
    // panel below, which covers the whole button.
    engine::RectOf(&root)->SetSizeDelta({120, 110});
    root.AddComponent<engine::Image>();
    style::StyleButton(&root, style::ButtonRole::Normal);
    auto* button = root.AddComponent<engine::Button>();
    auto* item = root.AddComponent<Item>();
    // Both item types must offer StartMission and the star, number and lock fields under the same
    // names, as the template reaches them without a common interface being named here.
    button->onClick.AddListener(item, [item] { item->StartMission(); });
    item->StarOn = engine::Sprite::Create("StarOn");
    item->StarOff = engine::Sprite::Create("StarOff");
    item->TrialIdText = Label(&root, "Number", {0, 20}, "", 110);
    item->Star1 = Icon(&root, "Star1", {-34, -30}, {32, 32}, "StarOff", style::kStar);
    item->Star2 = Icon(&root, "Star2", {0, -30}, {32, 32}, "StarOff", style::kStar);
    item->Star3 = Icon(&root, "Star3", {34, -30}, {32, 32}, "StarOff", style::kStar);
    // Gives the three icons the very sprite object kept in StarOff, so a trial without stars and a
    // freshly made button look the same. It has to follow both the sprite and the icon lines.
    for (auto* star : {item->Star1.get(), item->Star2.get(), item->Star3.get()}) star->sprite = item->StarOff;
    // Made last, so the lock is drawn over the number and the stars.
    GameObject* lock = Panel(&root, "Lock", {0, 0}, {120, 110}, false);
    Icon(lock, "Icon", {-25, 0}, {40, 40}, "Lock", style::kStar);
    item->LockStarsValue = Figure(lock, "Stars", {25, 0}, 60);
    item->LockItem = lock;
  });
}

// Builds the parts shared by the two trial pages and links them to the series component: the
// prefab of one trial, the grid it goes in and the sliding header. The header is left empty here;
// MapWindow fills it through SeriePreview.
template <class Series, class Item>
Series* TrialsPage(GameObject* page, const std::string& prefab, int columns) {
  GameObject* preview = engine::CreateUiObject("Preview", page->transform());
  engine::RectOf(preview)->SetAnchoredPosition({0, 330});
  engine::RectOf(preview)->SetSizeDelta({900, 90});
  GameObject* slide = Panel(preview, "Serie", {0, 25.78f}, {900, 90});
  GameObject* content = engine::CreateUiObject("Content", page->transform());
  engine::RectOf(content)->SetAnchoredPosition({0, -80});
  // A column takes 130 units, a cell of 120 and a gap of 10. Thirteen columns give 1690, of which
  // the cells and their 12 gaps use 1680. Five rows take 598 of the height of 640.
  engine::RectOf(content)->SetSizeDelta({columns * 130.f, 640});
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {120, 110};
  grid->spacing = {10, 12};
  // The column count is fixed, so further trials add rows and the width worked out above stays
  // right.
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  auto* series = page->AddComponent<Series>();
  series->TrialsPrefab = TrialButton<Item>(prefab);
  series->Content = content->transform();
  // The series gets the inner panel and not its parent, so the figures put on it move along with
  // it.
  series->SeriePreview = engine::RectOf(slide);
  return series;
}

// A map button with the figures its map keeps.
OpenMapItem* MapButton(GameObject* page, const std::string& map, engine::Vector2 at, bool coins, bool bests) {
  // The caption is left empty because the name goes on a label of its own, higher up, which leaves
  // the lower lines for the figures.
  GameObject* button = Button(page, map, at, "", nullptr, {520, 150});
  Label(button, "Name", {0, 45}, map, 480);
  auto* item = button->AddComponent<OpenMapItem>();
  item->MapName = map;
  button->GetComponent<engine::Button>()->onClick.AddListener(item, [item] { item->LoadMap(); });
  // Without coins these links stay unset, and the same goes for the best results below.
  if (coins) {
    Icon(button, "Coin", {-200, -5}, {40, 40}, "Coin", style::kStar);
    item->CurrentCoinsCollectedText = Label(button, "Collected", {-90, -5}, "0", 140);
    item->TotalCoinsText = Label(button, "Total", {40, -5}, "/0", 140);
    GameObject* bar = engine::CreateUiObject("CoinsBar", button->transform());
    engine::RectOf(bar)->SetAnchoredPosition({0, -50});
    engine::RectOf(bar)->SetSizeDelta({440, 16});
    bar->AddComponent<engine::Image>()->color = {0.2f, 0.22f, 0.28f, 1.f};
    auto* slider = bar->AddComponent<engine::Slider>();
    // The bar only shows progress; left interactable, it could be dragged and would take taps
    // meant for the map button.
    slider->SetInteractable(false);
    item->coinsBar = slider;
  }
  // The best results use the same two heights as the coins and their bar, -5 and -50, so a map
  // asks for one set or the other, never both.
  if (bests) {
    Label(button, "JumpCaption", {-150, -5}, "best jump", 200);
    item->bestJumpDistanceText = Label(button, "BestJump", {80, -5}, "0", 200);
    Label(button, "SpeedCaption", {-150, -50}, "launch", 200);
    item->bestLaunchSpeedText = Label(button, "BestLaunchSpeed", {80, -50}, "0", 200);
  }
  return item;
}

// Lays the maps in one centred row, 580 apart, which leaves 60 between buttons. Three maps stand
// at -580, 0 and 580, two at -290 and 290; an empty list makes nothing.
void MapGrid(GameObject* page, const std::vector<std::string>& maps, float y, bool coins, bool bests) {
  const int n = static_cast<int>(maps.size());
  // Dividing by 2.f keeps the half step: with whole numbers, two maps would stand at 0 and 580
  // instead of evenly about the middle.
  for (int i = 0; i < n; ++i) MapButton(page, maps[static_cast<size_t>(i)], {(i - (n - 1) / 2.f) * 580.f, y}, coins, bests);
}

// The crash tests as numbered level buttons, each with its stars; a test stays closed until the
// stars its own level select asks for.
void CrashTestsPage(GameObject* page) {
  int total = 0;
  // The sum runs over all level ids and not over the names above, so stars of a level missing from
  // that list still count towards opening the others.
  for (int id = 0; id < crashtests::kLevelCount; ++id) total += crashtests::LevelStars(id);
  for (size_t i = 0; i < kCrashTests.size(); ++i) {
    const std::string& test = kCrashTests[i];
    const int id = crashtests::LevelIdOfScene(test);
    // The pointer can be null for an unknown level. Such a test is not closed for lack of stars
    // and shows its scene name in place of a title.
    const crashtests::LevelInfo* info = crashtests::Level(id);
    // The columns stand at -645, -215, 215 and 645. There are just two heights, so the layout
    // holds eight tests; a ninth would land on the fifth.
    const engine::Vector2 at{(static_cast<float>(i % 4) - 1.5f) * 430.f, i < 4 ? 170.f : -60.f};
    GameObject* button = Button(page, test, at, "", nullptr, {400, 190});
    auto* level = button->AddComponent<TestRangeItem>();
    level->LevelSceneName = test;
    // Having exactly the needed stars is enough: with 6 needed, a total of 5 keeps the test closed
    // and 6 opens it. The total is read while the page is built and does not follow later changes.
    level->Closed = info && total < info->starsNeeded;
    level->ClosedSprite = engine::Sprite::Create("LevelLocked");
    level->ComingSoonSprite = engine::Sprite::Create("LevelComingSoon");
    button->GetComponent<engine::Button>()->onClick.AddListener(level, [level] { level->LoadLevel(); });
    GameObject* content = engine::CreateUiObject("Content", button->transform());
    engine::RectOf(content)->SetSizeDelta({400, 190});
    // The labels sit under one object, so the item can switch them all at once and leave the
    // button's picture.
    level->Content = content;
    level->LevelNumText = Label(content, "Number", {0, 45}, test, 380);
    Label(content, "Name", {0, 0}, info ? info->name : test, 380);
    Label(content, "Stars", {0, -50}, "stars " + std::to_string(crashtests::LevelStars(id)) + "/3", 200);
    // A strip 8 high along the lower edge of the button, kept outside Content so that it does not
    // depend on the labels being shown.
    GameObject* frame = Panel(button, "Frame", {0, -92}, {400, 8}, false);
    frame->GetComponent<engine::Image>()->color = style::kStar;
    level->LastLoadedLevelFrame = frame;
  }
  // The dummy that rides in the tests, chosen in its own scene.
  GameObject* dummy = Button(page, "Dummy", {0, -300}, "Dummy choice", nullptr, {360, 90});
  auto handler = std::make_unique<SceneLoaderButtonHandler>();
  handler->sceneReferenceToLoad = Tamsel::Utils::SceneReference("Scenes/ManekenChoice.unity");
  // The handler is moved into the list and the local pointer is empty afterwards, so its scene has
  // to be set before this line.
  dummy->AddComponent<Tamsel::Utils::UI::ButtonView>()->_buttonHandlers.push_back(std::move(handler));
}

// MainPage returns its buttons here because the pages they lead to do not exist yet; MapWindow
// links them once all the views are made.
struct MainButtons {
  GameObject *crashTests, *arenaTrials, *derbyTrials, *crashArenas, *derby, *rampJumps;
};

// Builds the main page and stores its texts in the fields of `map`. The zeros are starting texts
// until something writes to those fields.
MainButtons MainPage(GameObject* page, MapChoosePage* map) {
  // Progress of the whole career.
  Label(page, "TrialsCaption", {-560, 300}, "trials", 200);
  map->MainPageTrialsCompletedMainPageText = Figure(page, "Trials", {-420, 300}, 120);
  map->MainPageTrialsTotalMainPageText = Label(page, "TrialsTotal", {-320, 300}, "/0", 120);
  Icon(page, "StarIcon", {-100, 300}, {44, 44}, "Star", style::kStar);
  map->MainPageCurrentStarsCount = Figure(page, "Stars", {10, 300}, 120);
  map->MainPageTotalStarsCount = Label(page, "StarsTotal", {120, 300}, "/0", 140);
  Icon(page, "CoinIcon", {330, 300}, {44, 44}, "Coin", style::kStar);
  map->CrashArenasTotalCollectedCoinsCountText = Figure(page, "Coins", {440, 300}, 120);
  map->CrashArenasTotalAvailableCoinsCountText = Label(page, "CoinsTotal", {560, 300}, "/0", 140);
  MainButtons b{};
  b.crashTests = Button(page, "CrashTests", {-560, 120}, "Crash tests", nullptr, {520, 150}, true);
  b.arenaTrials = Button(page, "CrashArenaTrials", {0, 120}, "", nullptr, {520, 150});
  Label(b.arenaTrials, "Caption", {0, 40}, "Crash-arena trials", 480);
  // The figures on the two trial buttons are plain labels, where those above use Figure, because
  // they lie on a button's plate.
  map->NEWFREEMODESeriePageCurrentStarsCount = Label(b.arenaTrials, "Stars", {-60, -20}, "0", 100);
  map->NEWFREEMODESeriePageTotalStarsCount = Label(b.arenaTrials, "StarsTotal", {40, -20}, "/ 0", 120);
  map->NEWFREEMODESerieCompletedPercentText = Label(b.arenaTrials, "Percent", {180, -20}, "0%", 100);
  b.derbyTrials = Button(page, "DerbyTrials", {560, 120}, "", nullptr, {520, 150});
  Label(b.derbyTrials, "Caption", {0, 40}, "Derby trials", 480);
  map->DerbySeriePageCurrentStarsCount = Label(b.derbyTrials, "Stars", {-60, -20}, "0", 100);
  map->DerbySeriePageTotalStarsCount = Label(b.derbyTrials, "StarsTotal", {40, -20}, "/0", 120);
  map->DerbySerieCompletedPercentText = Label(b.derbyTrials, "Percent", {180, -20}, "0%", 100);
  b.crashArenas = Button(page, "CrashArenas", {-560, -90}, "Crash arenas and free maps", nullptr, {520, 150});
  b.derby = Button(page, "Derby", {0, -90}, "Derby arenas", nullptr, {520, 150});
  b.rampJumps = Button(page, "RampJumps", {560, -90}, "Ramp jumps", nullptr, {520, 150});
  // These two call the map component directly, as they open no page of this window.
  Button(page, "RateUs", {-200, -300}, "Rate the game", [map] { map->OpenAppPage(); }, {360, 90});
  Button(page, "MoreGames", {200, -300}, "More games", [map] { map->OpenCrossPromoAppPage(); }, {360, 90});
  return b;
}

// The progress figures of a series page's header.
void SeriesHeader(GameObject* header, engine::Ref<engine::Text>& percent, engine::Ref<engine::Text>& stars,
                  engine::Ref<engine::Text>& starsTotal, engine::Ref<engine::Text>& trials,
                  engine::Ref<engine::Text>& trialsTotal) {
  // The parameters are references to the link fields of MapChoosePage, so each assignment fills
  // the page's own field. All five have the same type, so the compiler does not notice two
  // arguments in the wrong order.
  percent = Figure(header, "Percent", {-340, 0}, 120);
  Icon(header, "StarIcon", {-200, 0}, {40, 40}, "Star", style::kStar);
  stars = Figure(header, "Stars", {-110, 0}, 100);
  starsTotal = Label(header, "StarsTotal", {-10, 0}, "/0", 120);
  Label(header, "TrialsCaption", {150, 0}, "done", 120);
  trials = Figure(header, "Trials", {250, 0}, 80);
  trialsTotal = Label(header, "TrialsTotal", {340, 0}, "/0", 100);
}

std::shared_ptr<WindowConfig> MapWindow(const std::shared_ptr<WindowConfig>& lockPopup) {
  auto config = Config("MapSelection");
  // Weak for the same reason as in the unlock popup: the builder is owned by this config. The
  // popup's config is captured as a shared pointer, which makes no circle.
  std::weak_ptr<WindowConfig> self = config;
  config->window = std::make_shared<engine::Prefab>("MapWindow", [self, lockPopup](GameObject& root) {
    GameObject* window = WindowRoot(root, {1920, 1080});
    auto* map = window->AddComponent<MapChoosePage>();
    Pages pages;
    // These have no value until Page writes to them, so a page's content can only be built after
    // its Page call.
    GameObject *main, *tests, *arena, *derby, *arenas, *derbyMaps, *ramps;
    // This has to stay the first Page call, since that one becomes the page the window starts on.
    GroupSubPanelView* mainView = Page(window, pages, "MainPage", "Career", &main);
    MainButtons buttons = MainPage(main, map);

    GroupSubPanelView* testsView = Page(window, pages, "CrashTests", "Crash tests", &tests);
    CrashTestsPage(tests);

    GroupSubPanelView* arenaView = Page(window, pages, "CrashArenaTrials", "Crash-arena trials", &arena);
    auto* arenaSeries = TrialsPage<CrashArenaSerieTrialsPage, NEWFREEMODETrialItem>(arena, "CrashArenaTrial", 13);
    // The header goes on the sliding panel, with this series' own five fields; the derby page
    // below passes its own in the same order.
    SeriesHeader(arenaSeries->SeriePreview->gameObject(), map->CrashArenaSeriesPageTrialsCompletedPercentText,
                 map->CrashArenaSeriesPageCurrentStarsCount, map->CrashArenaSeriesPageTotalStarsCount,
                 map->CrashArenaSeriesPageCurrentTrialsCount, map->CrashArenaSeriesPageTotalTrialsCount);

    GroupSubPanelView* derbyView = Page(window, pages, "DerbyTrials", "Derby trials", &derby);
    auto* derbySeries = TrialsPage<DerbySerieTrialsPage, DerbyTrialItem>(derby, "DerbyTrial", 8);
    SeriesHeader(derbySeries->SeriePreview->gameObject(), map->DerbySeriesPageTrialsCompletedPercentText,
                 map->DerbySeriesPageCurrentStarsCount, map->DerbySeriesPageTotalStarsCount,
                 map->DerbySeriesPageCurrentTrialsCount, map->DerbySeriesPageTotalTrialsCount);

    GroupSubPanelView* arenasView = Page(window, pages, "CrashArenas", "Crash arenas and free maps", &arenas);
    MapGrid(arenas, kCoinMaps, 160, true, false);
    MapGrid(arenas, kFreeMaps, -60, false, false);

    GroupSubPanelView* derbyMapsView = Page(window, pages, "Derby", "Derby arenas", &derbyMaps);
    MapGrid(derbyMaps, kDerbyMaps, 60, false, false);

    GroupSubPanelView* rampsView = Page(window, pages, "RampJumps", "Ramp jumps", &ramps);
    MapGrid(ramps, kRampJumps, 60, false, true);

    // The main page is left out, being where each Back leads.
    for (GameObject* page : {tests, arena, derby, arenas, derbyMaps, ramps}) BackTo(page, mainView);
    // Linking waits until here because each link needs the view of its target page.
    Link(buttons.crashTests, testsView);
    Link(buttons.arenaTrials, arenaView);
    Link(buttons.derbyTrials, derbyView);
    Link(buttons.crashArenas, arenasView);
    Link(buttons.derby, derbyMapsView);
    Link(buttons.rampJumps, rampsView);
    // Only the derby trials and the ramp jumps carry a lock; the derby arenas stay open. The
    // overlay covers the button, so the link made above cannot be tapped while it is shown.
    AddLock(buttons.derbyTrials, "Derby trials", kDerbyLock, lockPopup);
    AddLock(buttons.rampJumps, "Ramp jumps", kRampLock, lockPopup);
    // Close belongs to the window and not to a page, so it stays through each change of page, and
    // being made after the pages it is drawn over them.
    CloseButton(window, {820, 440});

    // Every opening of the window starts on the main page.
    auto* select = window->AddComponent<MapSelectPanel>();
    select->mainSelectPannel = mainView;
    // The builder holds only the weak pointer, so the panel gets its config from there, or null if
    // that is gone.
    select->mapSelectionWindowConfig = self.lock();
  });
  return config;
}

}  // namespace

// The shop window and the canvas must already be in ui. The map window is left in ui.mapWindow,
// which the button made here opens.
void BuildCareer(GarageUi& ui) {
  // A clip already registered under this name is kept, so building the garage again does not
  // replace it.
  if (!engine::SoundManager::HasClip("levelselect")) engine::SoundManager::AddClip(engine::AudioClip::Create("levelselect", 1.f));
  // The popup comes first because the map window's builder captures its config and passes it to
  // both locks.
  auto lockPopup = LockedItemWindow(ui.shopWindow);
  ui.mapWindow = MapWindow(lockPopup);
  GameObject* open = Button(ui.canvas, "Career", {-760, -330}, "Career", nullptr, {300, 80}, true);
  auto* opener = open->AddComponent<ButtonOpenWindow>();
  opener->windowConfig = ui.mapWindow;
  // Opening the career does not ask for the previous window to be closed, so that one is still
  // there when the map window goes.
  opener->needClosePrevious = false;
}

}  // namespace scenes::garage
