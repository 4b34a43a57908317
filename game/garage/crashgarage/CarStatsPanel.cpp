/*
 * Draws the shown car's four upgrade kinds as bars and numbers, asking the showroom for the car on
 * each refresh instead of storing it. UpdateCarStats is the full redraw, while ShowUpgradedImage
 * lays the gain of one more step over the overlay bar and ResetUpgradedImages takes it off again.
 * Each new animation is preceded by a DOKill on its target, so quick changes of car do not leave
 * two tweens writing to one bar or text.
 */
#include "game/garage/crashgarage/CarStatsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenShortcuts.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/profile/oddscripts/GameConstants.h"

using crashgarage::KindOf;
using crashgarage::UpgradeType;

namespace {

// The enum values double as indices into views, which holds four entries, so each kind listed here
// must be in the range 0 to 3.
constexpr UpgradeType kKinds[] = {UpgradeType::engine, UpgradeType::control, UpgradeType::durability,
                                  UpgradeType::nitro};

CarStats* ShownCar() {
  CarSelectionExample* showroom = CarSelectionExample::Instance.get();
  return showroom ? showroom->CurrentCarStats() : nullptr;
}

// Durability fills its bar slowly and counts its number fast; the others the other way round.
struct Timing {
  float bar, number;
};
Timing TimingOf(UpgradeType t) { return t == UpgradeType::durability ? Timing{0.5f, 0.25f} : Timing{0.25f, 0.5f}; }

// The base bar shows the car as it leaves the showroom floor: every kind at level 0.
float BaseFill(const crashgarage::UpgradeKind& k, const CarStats& car) {
  // k.top is a pointer to a member, so the kind decides which field of the car is read. The result
  // is a fraction of the bar: a level 0 stat of 30 on a maximum of 120 fills 0.25.
  return CarStats::StatAtLevel(car.*k.top, 0) / k.barMaximum;
}

}  // namespace

void CarStatsPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void CarStatsPanel::Show() {
  CarStatsPanel* panel = Instance.get();
  if (!panel) return;
  // Activation comes first because UpdateCarStats returns early on an inactive panel.
  panel->gameObject()->SetActive(true);
  panel->UpdateCarStats();
}

void CarStatsPanel::Hide() {
  if (CarStatsPanel* panel = Instance.get()) panel->gameObject()->SetActive(false);
}

void CarStatsPanel::UpdateCarStats() {
  // A hidden panel keeps its figures until it is shown again.
  if (!gameObject()->activeInHierarchy()) return;
  UpdateArrows();
  ResetUpgradedImages(true);
  for (UpgradeType t : kKinds) UpdateStat(t);
  UpdateCarModelText();
}

void CarStatsPanel::UpdateArrows() {
  CarStats* car = ShownCar();
  if (!car) return;
  for (UpgradeType t : kKinds) {
    if (auto& arrow = views[static_cast<int>(t)].UpgradeArrow) {
      arrow->SetActive(car->*KindOf(t).level < GameConstants::UpgradeTotalSteps);
    }
  }
}

void CarStatsPanel::UpdateStat(UpgradeType t) {
  CarStats* car = ShownCar();
  if (!car) return;
  const auto& k = KindOf(t);
  CarSystemView& v = views[static_cast<int>(t)];
  const Timing timing = TimingOf(t);
  if (v.CurrentValueSlider) {
    engine::DOKill(v.CurrentValueSlider.get());
    engine::DOFillAmount(v.CurrentValueSlider.get(), BaseFill(k, *car), timing.bar);
  }
  if (v.StatTextValue) {
    engine::DOKill(v.StatTextValue.get());
    engine::DOText(v.StatTextValue.get(), std::to_string(crashgarage::ShownStat(car->*k.value)), timing.number, true,
                   engine::ScrambleMode::Numerals);
  }
}

void CarStatsPanel::UpdateCarModelText() {
  CarStats* car = ShownCar();
  if (!car || !Model) return;
  engine::DOKill(Model.get());
  engine::DOText(Model.get(), car->CarModel, 0.5f, true, engine::ScrambleMode::Uppercase);
}

void CarStatsPanel::ResetUpgradedImages(bool withFillAmountReset) {
  CarStats* car = ShownCar();
  for (UpgradeType t : kKinds) {
    CarSystemView& v = views[static_cast<int>(t)];
    if (v.UpgradedValueSlider) {
      engine::Image* bar = v.UpgradedValueSlider.get();
      engine::DOKill(bar);
      // With the flag the bar grows from empty; without it the bar moves from its current fill,
      // for instance back down from a preview.
      if (withFillAmountReset) bar->SetFillAmount(0.f);
      bar->gameObject()->SetActive(true);
      if (car) {
        const auto& k = KindOf(t);
        const float fill = car->*k.value / k.barMaximum;
        // The bar waits 0.25 and then fills over 0.25. SetTarget ties the whole sequence to the
        // bar, so that a later DOKill on the bar also stops a sequence still waiting.
        engine::Tweens::CreateSequence()
            .AppendInterval(0.25f)
            .Append(engine::DOFillAmount(bar, fill, 0.25f))
            .SetTarget(bar);
      }
    }
    if (v.UpgradedStatTextValue) v.UpgradedStatTextValue->gameObject()->SetActive(false);
  }
}

void CarStatsPanel::ShowUpgradedImage(UpgradeType t) {
  CarStats* car = ShownCar();
  if (!car) return;
  const auto& k = KindOf(t);
  CarSystemView& v = views[static_cast<int>(t)];
  // One step's gain is a share of the top value. If top were 200 and the step 0.1, the gain would
  // be 20, and a current value of 100 on a bar of 240 would preview at 120 / 240 = 0.5.
  const float gain = car->*k.top * GameConstants::UpgradeStepValue;
  if (v.UpgradedStatTextValue) {
    v.UpgradedStatTextValue->gameObject()->SetActive(true);
    engine::DOKill(v.UpgradedStatTextValue.get());
    engine::DOText(v.UpgradedStatTextValue.get(), std::to_string(crashgarage::ShownStat(gain)) + "+", 0.5f, true);
  }
  if (v.UpgradedValueSlider) {
    engine::DOKill(v.UpgradedValueSlider.get());
    engine::DOFillAmount(v.UpgradedValueSlider.get(), (car->*k.value + gain) / k.barMaximum, 0.5f);
  }
}
