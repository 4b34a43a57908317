// The strip of car buttons and the store-visit route.
#include <gtest/gtest.h>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioLog.h"
#include "engine/media/Device.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/garage/crashgarage/CarSelectScroll.h"
#include "game/garage/crashgarage/CarUnlockButtons.h"
#include "game/garage/crashgarage/GarageCarSelectPanel.h"
#include "tests/game/garage/CrashGarageFixture.h"

namespace {

using engine::GameObject;

// Builds a strip with one button for each entry of kCars, in that order, and wires it to the
// select panel. The tests tap items and read the profile, the shown car and the audio log.
class CarStrip : public garage_test::CrashGarage {
 protected:
  void SetUp() override {
    CrashGarage::SetUp();
    // The tests count plays of these two clips by name in the audio log.
    engine::SoundManager::AddClip(engine::AudioClip::Create("Click", 1.f));
    engine::SoundManager::AddClip(engine::AudioClip::Create("CarBuy", 1.f));
    panel = GameObject::Create("CarPanel")->AddComponent<GarageCarSelectPanel>();
    GameObject* stripObject = engine::CreateUiObject("Strip");
    // Kept off while the content, items and references are put in, so the strip wakes with its
    // wiring complete.
    stripObject->SetActive(false);
    engine::RectOf(stripObject)->SetSizeDelta({2000, 100});
    GameObject* content = engine::CreateUiObject("Content", stripObject->transform());
    engine::RectOf(content)->SetSizeDelta({800, 100});
    for (const auto& c : garage_test::kCars) {
      auto* item = engine::CreateUiObject(c.name, content->transform())->AddComponent<CarSelectItem>();
      item->CarName = c.name;
      item->Lock = GameObject::Create("Lock", item->transform());
    }
    strip = stripObject->AddComponent<CarSelectScroll>();
    strip->scrollRect = stripObject->AddComponent<engine::ScrollRect>();
    strip->scrollRect->SetContent(engine::RectOf(content));
    strip->contentPanel = content->transform();
    strip->garageCarSelectPanel = panel;
    strip->selectedCarCountView = Label("Count");
    stripObject->SetActive(true);
    Frames(1);
  }
  // Indices start at 0 and follow kCars, while the count label starts at 1: item 2 shows as "3/4".
  CarSelectItem* Item(int i) const { return strip->Items()[i].get(); }
  // The count runs on from the start of the log, so a test takes it before a tap and compares.
  int Clicks() const { return engine::AudioLog::Count(engine::AudioEvent::Kind::Sound, "Click"); }

  GarageCarSelectPanel* panel = nullptr;
  CarSelectScroll* strip = nullptr;
};

TEST_F(CarStrip, AnOpenCarTappedBecomesThePlayersAndALockedOneShowsItsLock) {
  EXPECT_EQ(strip->selectedCarCountView->text(), "1/4") << "the player's car, KNIGHT, is first";
  EXPECT_TRUE(Item(0)->isChosen());
  EXPECT_TRUE(Item(2)->Lock->activeSelf()) << "L4x4 is locked";

  const int before = Clicks();
  Item(0)->SelectCar();  // the chosen button: nothing, not even its sound
  EXPECT_EQ(Clicks(), before);

  // Tapping a locked car moves the shown car and the count label, but the player's car stays as it
  // was.
  Item(2)->SelectCar();
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_EQ(Shown()->CarName(), "L4x4");
  EXPECT_EQ(strip->selectedCarCountView->text(), "3/4");
  EXPECT_EQ(GameData::PlayerCar(), "KNIGHT") << "a locked car is only shown";

  // The car is unlocked after the strip was built, so its lock can only be gone if the strip
  // refreshes it later than its start.
  GameData::UnlockCar("L06");
  Item(1)->SelectCar();
  EXPECT_EQ(GameData::PlayerCar(), "L06");
  EXPECT_FALSE(Item(1)->Lock->activeSelf());
}

TEST_F(CarStrip, TheStoreVisitOpensTheCarAndTheLinkIsTheStoresOwn) {
  // The component sits on the button's own object, so pressing the button below runs the route a
  // player's tap would.
  auto* review = ButtonNamed("Review")->gameObject()->AddComponent<BuyCarWithReviewButton>();
  review->garageCarSelectPanel = panel;
  Item(3)->SelectCar();  // Golf
  // Far below Golf's price of 6000, so the car cannot have been opened by paying for it.
  GameData::SetMoney(100.f);
  review->GetComponent<engine::Button>()->Press();
  // An ASSERT, because back() on an empty list is undefined and the test has to stop here.
  ASSERT_FALSE(engine::AppInfo::openedUrls().empty());
  EXPECT_EQ(engine::AppInfo::openedUrls().back(),
            "https://play.google.com/store/apps/details?id=" + engine::AppInfo::identifier());
  EXPECT_TRUE(GameData::IsCarOpened("Golf"));
  EXPECT_EQ(GameData::PlayerCar(), "Golf");
  EXPECT_FLOAT_EQ(GameData::Money(), 100.f) << "nothing is charged";
  EXPECT_EQ(engine::AudioLog::Count(engine::AudioEvent::Kind::Sound, "CarBuy"), 1);
}

}  // namespace
