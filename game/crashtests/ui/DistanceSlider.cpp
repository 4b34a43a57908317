/*
 * Shows the car's progress along z on a slider, retrying each frame until the car camera has a
 * player car to take the range from.
 */
#include "game/crashtests/ui/DistanceSlider.h"

#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

using crashtests::SetActive;

void DistanceSlider::FindCar() {
  if (car) return;
  engine::CarCamera* cam = crashtests::FindCarCamera();
  if (!cam || !cam->playerCar) return;
  car = cam->playerCar->transform();
  if (slider) {
    slider->SetMinValue(car->position().z);
    slider->SetMaxValue(FinishPos);
  }
}

void DistanceSlider::Update() {
  if (!car) FindCar();
  if (!car) return;
  float z = car->position().z;
  float speed = 0.f;
  if (auto* c = car->gameObject()->GetComponent<engine::CarController>()) speed = c->speed;
  // Must come before SetValue(): the slider still holds the position set last frame, so a smaller
  // z means driving back.
  if (WrongWayText && slider) WrongWayText->SetActive(z < slider->value() && speed > 15.f);
  if (slider) slider->SetValue(z);
}
