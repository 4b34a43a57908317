// The strip of car buttons under the showroom and the car panel beside it: the upgrade button of an
// open car, or the ways to open a locked one.
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "game/garage/crashgarage/CarSelectScroll.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "game/garage/crashgarage/CarUnlockButtons.h"
#include "game/garage/crashgarage/FlareMover.h"
#include "game/garage/crashgarage/GarageCarSelectPanel.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

// Buttons repeat every 182 units (170 plus the gap of 12). Ten cars make a content 1820 wide,
// which the 1880 strip still holds; from the eleventh (2002) there is something to scroll.
constexpr float kItemWidth = 170.f, kItemGap = 12.f;
constexpr int kNewCars = 3;  // the last cars of the table carry the "new" badge until tapped

// BuildStrip keeps one static set of these and hands the same three sprites to each button, so a
// rebuilt strip creates no new ones.
struct StripSprites {
  std::shared_ptr<const engine::Sprite> chosen = engine::Sprite::Create("CarSlotChosen");
  std::shared_ptr<const engine::Sprite> unchosen = engine::Sprite::Create("CarSlot");
  std::shared_ptr<const engine::Sprite> blocked = engine::Sprite::Create("CarSlotClosed");
};

// Two streaks, a pulsing glow and a swinging holder behind one strip button.
void AddFlare(GameObject* item) {
  // The whole decoration hangs on one child of the button, so it travels with the button as the
  // strip scrolls.
  GameObject* deco = engine::CreateUiObject("Flare", item->transform());
  engine::RectOf(deco)->SetSizeDelta({kItemWidth, 110});
  // Everything of it stays above the car's name, so the name reads over the plate alone.
  engine::Image* glow = Bar(deco, "Glow", {0, 49}, {kItemWidth, 12}, style::kStar, 1.f);
  // The track spans heights 8 to 52 above the button's middle, clear of the model name at -34.
  GameObject* track = engine::CreateUiObject("Track", deco->transform());
  engine::RectOf(track)->SetAnchoredPosition({0, 30});
  engine::RectOf(track)->SetSizeDelta({kItemWidth, 44});
  engine::Image* streak = Bar(track, "Streak", {0, 0}, {30, 44}, {1, 0.9f, 0.5f, 0.6f}, 1.f);
  // The second streak has a parent of its own, with the place and size of the track. FlareMover is
  // given the streaks and not these parents, so a streak's position counts from the middle of its
  // parent.
  GameObject* holder = engine::CreateUiObject("Holder", deco->transform());
  engine::RectOf(holder)->SetAnchoredPosition({0, 30});
  engine::RectOf(holder)->SetSizeDelta({kItemWidth, 44});
  engine::Image* streak2 = Bar(holder, "Streak2", {0, 0}, {20, 44}, {1, 0.9f, 0.5f, 0.4f}, 1.f);
  auto* flare = deco->AddComponent<FlareMover>();
  flare->flareTransform = engine::RectOf(streak->gameObject());
  flare->flareTransform2 = engine::RectOf(streak2->gameObject());
  flare->_transform = deco;
  // One image serves both links, so a change made through either shows on the same glow.
  flare->img = glow;
  flare->custom = glow;
  flare->sprite = engine::Sprite::Create("FlareGlow");
  // Both are looked up on the strip button itself, so AddFlare needs an item that already has its
  // Button and Image.
  flare->btn = item->GetComponent<engine::Button>();
  flare->back = item->GetComponent<engine::Image>();
  flare->Awake();  // the links are set now
}

void BuildStrip(GarageUi& ui, GarageCarSelectPanel* panel) {
  // Made on the first call and kept for the rest of the program.
  static const StripSprites sprites;
  GameObject* strip = engine::CreateUiObject("Strip", GaragePageParent(ui)->transform());
  engine::RectOf(strip)->SetAnchoredPosition({0, -450});
  engine::RectOf(strip)->SetSizeDelta({1880, 130});
  strip->AddComponent<engine::TouchArea>();
  auto* scroll = strip->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  GameObject* content = engine::CreateUiObject("Content", strip->transform());
  const auto& cars = GameConstants::Cars();
  const float width = static_cast<float>(cars.size()) * (kItemWidth + kItemGap);
  engine::RectTransform* contentRect = engine::RectOf(content);
  // Anchors and pivot all sit on the left edge, so the content starts at the strip's left end and
  // extra width grows to the right. A centred content would push the first cars out past the left
  // end as the table grows.
  contentRect->SetAnchorMin({0, 0.5f});
  contentRect->SetAnchorMax({0, 0.5f});
  contentRect->SetPivot({0, 0.5f});
  contentRect->SetSizeDelta({width, 120});
  scroll->SetContent(contentRect);
  for (size_t i = 0; i < cars.size(); ++i) {
    const std::string& car = cars[i].carName;
    GameObject* item = Button(content, car, {kItemWidth / 2 + static_cast<float>(i) * (kItemWidth + kItemGap), 0}, car,
                              nullptr, {kItemWidth, 110});
    engine::RectTransform* r = engine::RectOf(item);
    // With the anchors on the content's left edge, the x given to Button counts from there: 85 for
    // the first car, 267 for the second. Left at the centre, the whole row would be shifted by
    // half the content's width.
    r->SetAnchorMin({0, 0.5f});
    r->SetAnchorMax({0, 0.5f});
    // The frame is 10 units larger each way than the bar laid over it, so a rim 5 wide shows in
    // the star colour.
    GameObject* frame = Panel(item, "Frame", {0, 0}, {kItemWidth + 10, 120}, false);
    frame->GetComponent<engine::Image>()->color = style::kStar;
    engine::Image* selected = Bar(frame, "Selected", {0, 0}, {kItemWidth, 110}, style::kButtonPrimary, 1.f);
    engine::Image* lock = Icon(item, "Lock", {55, 25}, {44, 44}, "Lock", style::kText);
    item->AddComponent<engine::CanvasGroup>();
    auto* select = item->AddComponent<CarSelectItem>();
    select->CarName = car;
    // Adding to i, rather than subtracting from the size, keeps the unsigned arithmetic from
    // wrapping with fewer than three cars. With 20 cars the indices 17, 18 and 19 are new; with
    // three or fewer, all are.
    select->IsNewCar = i + kNewCars >= cars.size();
    select->carImage = item->GetComponent<engine::Image>();
    select->selectedCarImage = selected;
    // Numbers run from 1 in table order, while the loop index runs from 0.
    select->carNum = static_cast<int>(i) + 1;
    select->carModelText = Label(item, "Model", {0, -34}, car, kItemWidth);
    select->ChosenSprite = sprites.chosen;
    select->UnchosenSprite = sprites.unchosen;
    select->BlockedSprite = sprites.blocked;
    select->Lock = lock->gameObject();
    // NewBadge is linked for the new cars alone, and before the Awake call below, so that call
    // already finds it.
    if (select->IsNewCar) {
      engine::Text* badge = Label(item, "New", {-45, 34}, "new", 80);
      badge->color = style::kStar;
      select->NewBadge = badge->gameObject();
    }
    select->Awake();  // reads the links set above
    item->GetComponent<engine::Button>()->onClick.AddListener(select, [select] { select->SelectCar(); });
    // This comes after the button is complete, because AddFlare reads its Button and Image. A
    // table without the id in FlareMover::carName simply gets no flare.
    if (car == FlareMover::carName) AddFlare(item);
  }
  auto* strip_ = strip->AddComponent<CarSelectScroll>();
  strip_->scrollRect = scroll;
  strip_->contentPanel = content->transform();
  strip_->garageCarSelectPanel = panel;
  // Over the strip's right end; it hides with the strip.
  strip_->selectedCarCountView = Label(Panel(strip, "CarCount", {820, 95}, {200, 60}), "Text", {0, 0}, "", 180);
  ui.strip = strip;
}

void BuildClosedCar(GarageUi& ui, GameObject* carPanel, GarageCarSelectPanel* panel) {
  GameObject* closed = Panel(carPanel, "ClosedCar", {0, -20}, {560, 520}, false);
  // The price button and the row for videos stand one under the other, 130 units apart. All links
  // of this component are filled before its Awake at the end, and only then does the car panel
  // receive it.
  auto* closedCar = closed->AddComponent<ClosedCarPanel>();
  Label(closed, "Locked", {0, 215}, "locked", 500);
  GameObject* level = engine::CreateUiObject("LevelRequirement", closed->transform());
  engine::RectOf(level)->SetAnchoredPosition({0, 140});
  engine::RectOf(level)->SetSizeDelta({500, 60});
  Label(level, "Caption", {-60, 0}, "level", 180);
  closedCar->levelReqirement.levelRequiredText = Label(level, "Required", {60, 0}, "1", 80);
  closedCar->levelReqirement.lockImage = Icon(level, "LevelLock", {140, 0}, {48, 48}, "Lock", style::kText);
  // The icon starts with the lock picture; the panel holds this sprite and the one for a reached
  // level, so the single image can show either.
  closedCar->levelReqirement.lockSprite = style::Icon("Lock");
  closedCar->levelReqirement.unLockSprite = engine::Sprite::Create("LevelReached");

  GameObject* buy = Button(closed, "BuyWithMoney", {0, 40}, "Buy", nullptr, {420, 90}, true);
  closedCar->carCostText = Label(buy, "Price", {60, 0}, "0", 200);
  Label(buy, "Caption", {-110, 0}, "buy", 140);
  auto* buyButton = buy->AddComponent<BuyCarWithMoneyButton>();
  buyButton->congratulationWindowConfig = ui.congratulationWindow;
  buyButton->shopPannelConfig = ui.shopWindow;
  buyButton->garageCarSelectPanel = panel;
  closedCar->buyWithMoney = engine::RectOf(buy);

  GameObject* ads = engine::CreateUiObject("BuyWithAds", closed->transform());
  // The place has to be set before the Awake call below, which reads it.
  engine::RectOf(ads)->SetAnchoredPosition({0, -90});
  engine::RectOf(ads)->SetSizeDelta({420, 90});
  // This button and the video button cover exactly the same 420 by 90 area, so they are
  // alternatives and not a pair. The closed-car panel holds a link to each.
  GameObject* drive = Button(ads, "TestDrive", {0, 0}, "Test drive", nullptr, {420, 90});
  style::StyleButton(drive, style::ButtonRole::Normal, "Video");
  drive->AddComponent<StartTestDriveButton>();
  GameObject* video = Button(ads, "WatchVideo", {0, 0}, "Unlock by video", nullptr, {420, 90});
  style::StyleButton(video, style::ButtonRole::Normal, "Video");
  Label(video, "Caption", {-70, 0}, "videos", 200);
  closedCar->testDrive.buyCarWithAdsProgressText = Label(video, "Progress", {110, 0}, "0/0", 140);
  auto* videoButton = video->AddComponent<StartVideoToUnlockCarButton>();
  videoButton->garageCarSelectPanel = panel;
  videoButton->congratulationWindow = ui.congratulationWindow;
  closedCar->testDrive.testDriveButton = drive;
  closedCar->testDrive.buyCarWithAdsButton = video;
  closedCar->buyWithAds = engine::RectOf(ads);
  closedCar->Awake();  // takes the video route's place from the layout above
  panel->closedCarPanel = closedCar;
}

}  // namespace

// The windows, the stats panel and the coming-soon value are read from ui while building, so they
// must be in place before this call; one put into ui later does not reach the links made here.
void BuildCarSelect(GarageUi& ui) {
  GameObject* carPanel = engine::CreateUiObject("CarPanel", GaragePageParent(ui)->transform());
  engine::RectOf(carPanel)->SetAnchoredPosition({650, 40});
  engine::RectOf(carPanel)->SetSizeDelta({600, 700});
  auto* panel = carPanel->AddComponent<GarageCarSelectPanel>();
  panel->garagePanelConfig = ui.garageWindow;
  panel->carStatsPanel = ui.stats;
  // The upgrade button shares the middle of the panel with the closed-car, review and coming-soon
  // panels. They overlap, so they are meant as alternatives, and GarageCarSelectPanel has a link
  // to each.
  panel->upgradeButton = Button(carPanel, "Upgrade", {0, 0}, "Upgrade", nullptr, {420, 100}, true);
  BuildClosedCar(ui, carPanel, panel);

  GameObject* review = Panel(carPanel, "OpenWithReview", {0, -20}, {560, 300}, false);
  Label(review, "Text", {0, 80}, "rate the game to open this car", 520);
  GameObject* rate = Button(review, "Review", {0, -50}, "Rate the game", nullptr, {420, 90}, true);
  auto* rateButton = rate->AddComponent<BuyCarWithReviewButton>();
  rateButton->successWindowConfig = ui.successWindow;
  rateButton->garageCarSelectPanel = panel;
  panel->openWithReviewPannel = review;

  // These two buttons stand side by side at height 300, with 10 units between them. Their lower
  // edge is at 265, above the closed-car panel's top at 240, so none of the panels below covers
  // them.
  GameObject* back = Button(carPanel, "ResetModel", {-110, 300}, "My car", nullptr, {200, 70});
  auto* reset = back->AddComponent<ResetModelButton>();
  reset->garageCarSelectPanel = panel;
  reset->comingSoonPanelOpened = ui.comingSoon;
  Button(carPanel, "EndTestDrive", {130, 300}, "End test drive", nullptr, {260, 70})->AddComponent<ExpireTestdriveButton>();

  GameObject* soon = Panel(carPanel, "ComingSoon", {0, -20}, {560, 300}, false);
  Label(soon, "Text", {0, 0}, "coming soon", 500);
  // This is the same ui.comingSoon that the reset button got above, so both work with one value.
  soon->AddComponent<ComingSoonPanel>()->commingSoonPannelOpened = ui.comingSoon;
  panel->comingSoonPanel = soon;

  ui.carPanel = panel;
  ui.mainPage = carPanel;
  // The strip comes last because its scroll component takes the finished panel. It hangs on the
  // page's parent and not on the car panel, so switching the car panel off leaves the strip
  // standing.
  BuildStrip(ui, panel);
}

}  // namespace scenes::garage
