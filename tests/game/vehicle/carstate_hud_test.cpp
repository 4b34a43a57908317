/*
 * Checks how the car health display shows side damage, a delayed damage bar and the nitro level.
 * Widget() builds the display by hand, because the component is added bare and its sliders and
 * images have to be filled in before use. The tests then push values through the static
 * UpdateCarHealthUI, which is given no widget and must find the live one itself, or call
 * LateUpdate directly, and read the colours and slider values back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarController.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/ui/FinishTrigger.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/hud/CarHealthUI.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CarHealthUITest : public engine::test::EngineTest {
 protected:
  CarHealthUI* Widget() {
    GameObject* root = GameObject::Create("CarHealthUI");
    auto* ui = root->AddComponent<CarHealthUI>();
    ui->CarHealthSlider = GameObject::Create("Hp", root->transform())->AddComponent<Slider>();
    ui->CarNitroSlider = GameObject::Create("Nitro", root->transform())->AddComponent<Slider>();
    auto* fill = GameObject::Create("Damage", root->transform())->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    ui->_damageImage = fill;
    for (auto* zone : {&ui->front, &ui->back, &ui->left, &ui->right}) {
      *zone = GameObject::Create("Zone", root->transform())->AddComponent<Image>();
    }
    return ui;
  }
};

TEST_F(CarHealthUITest, SideStagesPaintTheDiagramAndUnknownStagesLeaveIt) {
  CarHealthUI* ui = Widget();
  ui->right->color = Color{0.f, 1.f, 0.f, 1.f};
  // The last four arguments are the stages of front, back, left and right. Stage 5 has no colour,
  // so the right side must keep the green painted just above.
  CarHealthUI::UpdateCarHealthUI(50.f, 100.f, 0, 2, 4, 5);
  EXPECT_EQ(ui->front->color, ui->color_default);
  EXPECT_EQ(ui->back->color, ui->color_2);
  EXPECT_EQ(ui->left->color, ui->color_4);
  EXPECT_EQ(ui->right->color, (Color{0.f, 1.f, 0.f, 1.f}));
  EXPECT_FLOAT_EQ(ui->CarHealthSlider->maxValue(), 100.f);
  EXPECT_FLOAT_EQ(ui->CarHealthSlider->value(), 50.f);
}

TEST_F(CarHealthUITest, DamageFillFollowsOnlyTheLastUpdateOneSecondLater) {
  CarHealthUI* ui = Widget();
  ui->_damageImage->SetFillAmount(1.f);
  CarHealthUI::UpdateCarHealthUI(50.f, 100.f, 0, 0, 0, 0);
  Frames(30);  // half a second
  CarHealthUI::UpdateCarHealthUI(20.f, 100.f, 0, 0, 0, 0);
  Frames(57);  // just under a second after the second update: the first tween never ran
  // By now 87 frames have passed since the first update, so a surviving first tween would already
  // have moved the fill towards 50 / 100.
  EXPECT_FLOAT_EQ(ui->_damageImage->fillAmount(), 1.f);
  Frames(30);
  EXPECT_NEAR(ui->_damageImage->fillAmount(), 0.2f, 0.001f);
}

TEST_F(CarHealthUITest, NitroSliderFollowsTheContainersCar) {
  GameObject* carObj = GameObject::Create("Car");
  auto* car = carObj->AddComponent<CarPhysicsController>();
  car->NoSFull = 105.f;
  GameObject::Create("Container")->AddComponent<CarContainer>()->currCarControllerV3 = car;
  CarHealthUI* ui = Widget();
  // The expected values fit (NoS - 5) / (NoSFull - 5): 55 gives 50 / 100 = 0.5, and a remainder of
  // 5 already shows as empty.
  struct Case {
    float nos, shown;
  } cases[] = {{5.f, 0.f}, {105.f, 1.f}, {55.f, 0.5f}};
  Frames(1);
  for (const Case& c : cases) {
    car->NoS = c.nos;
    ui->LateUpdate();
    EXPECT_FLOAT_EQ(ui->CarNitroSlider->value(), c.shown) << c.nos;
  }
}

}  // namespace
