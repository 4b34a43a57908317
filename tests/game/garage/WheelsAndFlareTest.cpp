// The wheel tab (rims tried, bought and fitted with the slider values) and the flare decoration.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/garage/crashgarage/FlareMover.h"
#include "game/garage/crashgarage/WheelsUpgrades.h"
#include "tests/game/garage/CrashGarageFixture.h"

namespace {

using engine::GameObject;

// Builds the wheel tab by hand for a car whose own rims are number 2, so entries 0 and 1 stand for
// rims still to buy.
class Wheels : public garage_test::CrashGarage {
 protected:
  void SetUp() override {
    CrashGarage::SetUp();
    Shown()->DefaultRimsId = 2;
    Shown()->CurrentRimsId = 2;
    GameObject* tab = GameObject::Create("Wheels");
    // Off before the component is added, so the tab first comes on in Open, when its entries,
    // labels and sliders are all set.
    tab->SetActive(false);
    wheels = tab->AddComponent<WheelsUpgrades>();
    for (int id = 0; id < 3; ++id) {
      auto* item = GameObject::Create("Rims" + std::to_string(id), tab->transform())->AddComponent<WheelItem>();
      item->Id = id;
      // Ids 0, 1 and 2 cost 1000, 2000 and 3000.
      item->ItemPrice = 1000.f * static_cast<float>(id + 1);
      item->InstalledItemBack = GameObject::Create("Installed", item->transform());
      wheels->WheelItems.emplace_back(item);
    }
    wheels->priceGameObject = GameObject::Create("Price");
    wheels->PriceText = Label("PriceText");
    wheels->InstallButton = ButtonNamed("Install");
    wheels->CamberSlider = GameObject::Create("Camber")->AddComponent<engine::Slider>();
    // The tests set camber to 4, 6 and 8, so the range has to reach past them.
    wheels->CamberSlider->SetMaxValue(10.f);
    wheels->SuspSlider = GameObject::Create("Susp")->AddComponent<engine::Slider>();
  }
  WheelItem* Item(int id) const { return wheels->WheelItems[id].get(); }
  // Switching off and on again imitates leaving the tab and coming back. On the first call the tab
  // is already off, so just the second line has an effect.
  void Open() {
    wheels->gameObject()->SetActive(false);
    wheels->gameObject()->SetActive(true);
  }
  WheelsUpgrades* wheels = nullptr;
};

TEST_F(Wheels, TheCarsOwnRimsAreBoughtAndOthersShowTheirPrice) {
  Open();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RIMS_2_CAR_KNIGHT"), 1) << "the first visit marks the default rims bought";
  EXPECT_FALSE(wheels->priceGameObject->activeSelf());
  EXPECT_TRUE(Item(2)->InstalledItemBack->activeSelf());
  Item(0)->SelectItem();
  EXPECT_TRUE(wheels->priceGameObject->activeSelf());
  EXPECT_EQ(wheels->PriceText->text(), "1000");
  EXPECT_TRUE(wheels->InstallButton->interactable());
}

TEST_F(Wheels, SlidersActLiveAndOnlyABuyKeepsThem) {
  Open();
  wheels->CamberSlider->SetValue(6.f);
  // The handler is called by hand, as the fixture connects no slider event. It changes the wheel
  // collider at once but leaves the car's kept Camber at 0.
  wheels->SetCamberBySlider(wheels->CamberSlider.get());
  EXPECT_FLOAT_EQ(Shown()->carControllerV3->FrontLeftWheelCollider->camber, 6.f) << "at once on the car";
  EXPECT_FLOAT_EQ(Shown()->Camber, 0.f) << "not yet kept";
  Open();  // left and opened again: the saved set comes back
  EXPECT_FLOAT_EQ(wheels->CamberSlider->value(), 0.f);
  EXPECT_FLOAT_EQ(Shown()->carControllerV3->FrontLeftWheelCollider->camber, 0.f);

  // Rims 1 cost 2000, so a buy leaves 500.
  GameData::SetMoney(2500.f);
  Item(1)->SelectItem();
  // Just the slider values change here, without a call to SetCamberBySlider, so the buy itself has
  // to read and save what the sliders hold.
  wheels->CamberSlider->SetValue(4.f);
  wheels->SuspSlider->SetValue(0.25f);
  wheels->InstallUpgrade();
  EXPECT_FLOAT_EQ(GameData::Money(), 500.f);
  // Ownership is stored per rims and car, while the fitted rims and the slider values are stored
  // per car.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RIMS_1_CAR_KNIGHT"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KNIGHT_Rims"), 1);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("KNIGHT_Camber"), 4.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("KNIGHT_SuspensionsDistance"), 0.25f);

  // Rims bought once cost nothing again, and the sliders are still saved with them.
  Item(1)->SelectItem();
  EXPECT_FLOAT_EQ(wheels->wheelPrice, 0.f);
  wheels->CamberSlider->SetValue(8.f);
  wheels->InstallUpgrade();
  EXPECT_FLOAT_EQ(GameData::Money(), 500.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("KNIGHT_Camber"), 8.f);
}

TEST_F(Wheels, ShortOfMoneyOrRimsTheCarLacksChangeNothing) {
  Open();
  GameData::SetMoney(100.f);
  Item(2)->Id = 7;  // an entry for rims this car does not have
  Item(2)->SelectItem();
  EXPECT_TRUE(log.Contains("[WheelsUpgrades] KNIGHT has no rims 7"));
  Item(0)->SelectItem();
  wheels->InstallUpgrade();  // 1000 asked, 100 held
  EXPECT_FLOAT_EQ(GameData::Money(), 100.f);
  // A missing key also reads as 0, so this holds whether or not anything was written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RIMS_0_CAR_KNIGHT"), 0);
  // Rims 0 are a real choice, so a default of 0 could not tell "fitted" from "never written". The
  // default of -1 can.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KNIGHT_Rims", -1), -1);
}

class Flare : public garage_test::CrashGarage {
 protected:
  // Wires the decoration as a child of its button, then calls Awake by hand once the references
  // are in place. The returned pointer is of use just while the car is locked, since the
  // decoration can be gone by then.
  FlareMover* Build() {
    GameObject* button = engine::CreateUiObject("Button");
    button->AddComponent<engine::Image>();
    auto* b = button->AddComponent<engine::Button>();
    GameObject* deco = engine::CreateUiObject("Flare", button->transform());
    engine::RectOf(deco)->SetSizeDelta({200, 100});
    GameObject* streak = engine::CreateUiObject("Streak", deco->transform());
    GameObject* holder = engine::CreateUiObject("Holder", deco->transform());
    GameObject* streak2 = engine::CreateUiObject("Streak2", holder->transform());
    auto* flare = deco->AddComponent<FlareMover>();
    flare->flareTransform = engine::RectOf(streak);
    flare->flareTransform2 = engine::RectOf(streak2);
    flare->_transform = deco;
    flare->img = deco->AddComponent<engine::Image>();
    flare->btn = b;
    flare->back = button->GetComponent<engine::Image>();
    // Dark grey, so that a change to plain white shows that the button was given its normal look
    // back.
    flare->back->color = {0.2f, 0.2f, 0.2f, 1.f};
    flare->Awake();
    // A Ref turns false when its object is destroyed, which a raw pointer could not tell the
    // tests.
    deco_ = deco;
    return flare;
  }
  engine::Ref<GameObject> deco_;
};

TEST_F(Flare, SweepsUntilTheCarIsOpenedThenGoesForGood) {
  FlareMover* flare = Build();
  engine::Ref<engine::RectTransform> streak = flare->flareTransform;
  Frames(10);
  EXPECT_GT(streak->anchoredPosition().x, 0.f) << "the streak sweeps";
  EXPECT_LT(flare->img->color.a, 1.f) << "the glow pulses";
  // Taken out of the flare beforehand, because the flare goes with its decoration and its fields
  // cannot be read after that. The image belongs to the button and stays.
  engine::Ref<engine::Image> back = flare->back;
  GameData::UnlockCar("L4x4");
  engine::Application::SetFocused(false);  // opened elsewhere; the app comes back
  Frames(1);
  EXPECT_FALSE(deco_) << "the decoration is gone";
  EXPECT_EQ(back->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(Flare, NeverShowsOnceTheCarIsOpen) {
  GameData::UnlockCar("L4x4");
  Build();
  // No frame runs after Build, so the decoration has to be gone by the time Build returns.
  EXPECT_FALSE(deco_) << "no streak ever shows";
  EXPECT_EQ(GameObject::Find("Button")->GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
}

}  // namespace
