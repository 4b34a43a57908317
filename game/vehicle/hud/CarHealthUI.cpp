/*
 * Shows the car's state on the HUD: the nitro slider is polled each frame from the held car, while
 * health and side colours are pushed through a static call that does nothing until Awake has
 * registered a panel.
 */
#include "game/vehicle/hud/CarHealthUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenShortcuts.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/PlayerCarHolder.h"

void CarHealthUI::Awake() {
  uiManager_ = this;
  instance_ = gameObject();
}

void CarHealthUI::Start() {
  if (auto* holder = engine::FindObjectOfType<PlayerCarHolder>(true)) controllerV3 = holder->HeldCar();
}

void CarHealthUI::LateUpdate() {
  engine::Slider* nitro = CarNitroSlider.get();
  engine::CarController* car = controllerV3.get();
  if (!nitro || !car) return;
  // The bar treats 5 as empty: with NoSFull 105, a NoS of 55 gives 50 / 100 = 0.5.
  nitro->SetValue((car->NoS - 5.f) / (car->NoSFull - 5.f));
}

void CarHealthUI::Paint(engine::Image* zone, int stage) const {
  if (!zone) return;
  switch (stage) {
    case 0: zone->color = color_default; break;
    case 1: zone->color = color_1; break;
    case 2: zone->color = color_2; break;
    case 3: zone->color = color_3; break;
    case 4: zone->color = color_4; break;
    default: break;
  }
}

void CarHealthUI::UpdateCarHealthUI(float carHp, float maxHp, int front_stage, int back_stage, int left_stage,
                                    int right_stage) {
  CarHealthUI* ui = UIManager();
  if (!ui) return;
  if (engine::Slider* hp = ui->CarHealthSlider.get()) {
    hp->SetMaxValue(maxHp);
    hp->SetValue(carHp);
    if (engine::Image* fill = ui->_damageImage.get()) {
      // Stops the fill still running from an earlier hit, so two tweens never drive it together
      // and the one-second delay starts over.
      engine::DOKill(fill);
      engine::DOFillAmount(fill, carHp / maxHp, 0.25f).SetDelay(1.f);
    }
  }
  ui->Paint(ui->front.get(), front_stage);
  ui->Paint(ui->back.get(), back_stage);
  ui->Paint(ui->left.get(), left_stage);
  ui->Paint(ui->right.get(), right_stage);
}
