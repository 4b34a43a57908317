/*
 * Shows the upgrade rows and the chosen kind's window for the car in the showroom, and sells the
 * next level for money or a rewarded video. Levels are read from the car on each refresh and not
 * cached here; the panel itself remembers only the chosen kind. Both ways of paying end in
 * Install, which raises the level, saves, and redraws the rows, window and stats before the
 * animation plays.
 */
#include "game/garage/crashgarage/UpgradePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenShortcuts.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "game/garage/crashgarage/GarageVideo.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AnalyticsEventer.h"

using crashgarage::KindOf;
using crashgarage::UpgradeType;

namespace {

constexpr UpgradeType kRowOrder[] = {UpgradeType::durability, UpgradeType::engine, UpgradeType::control,
                                     UpgradeType::nitro};
constexpr int kMaxLevel = GameConstants::UpgradeTotalSteps;

// Null when there is no showroom or it has no current car; callers return early on that.
CarStats* ShownCar() {
  CarSelectionExample* showroom = CarSelectionExample::Instance.get();
  return showroom ? showroom->CurrentCarStats() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

void UpgradePanel::OnEnable() {
  SetActive(UpgradeWindow, false);
  ShowUpgradesList();
  UpdateScrollBar();
}

void UpgradePanel::UpdateScrollBar() {
  CarStats* car = ShownCar();
  if (!car) return;
  for (UpgradeType t : kRowOrder) {
    UpgradeInfo& row = infos[static_cast<int>(t)];
    // Every row goes back to the normal back, so a caller that marks a chosen row must do it after
    // this call.
    if (row.BackImage) row.BackImage->sprite = NormalUpgradeBack;
    const int level = car->*KindOf(t).level;
    const bool maxed = level == kMaxLevel;
    SetActive(row.UpgradeLevelBack, !maxed);
    SetActive(row.UpgradeAvailableArrow, !maxed);
    SetActive(row.UpgradeCheckmark, maxed);
    if (!maxed && row.UpgradeLevelText) row.UpgradeLevelText->SetText(std::to_string(level));
  }
}

void UpgradePanel::ShowUpgradeWindow(UpgradeType type) {
  CarStats* car = ShownCar();
  if (!car) return;
  UpdateScrollBar();
  if (CarStatsPanel* stats = CarStatsPanel::Instance.get()) stats->ResetUpgradedImages(false);
  if (BigArrow) {
    // Stops an arrow animation still running from the previous upgrade, which would otherwise go
    // on changing the alpha set here.
    engine::DOKill(BigArrow.get());
    BigArrow->color.a = 0.f;
  }
  _upgradeType = type;
  SetActive(UpgradeWindow, true);
  for (auto& bar : UpgradeLevelBars) {
    if (!bar) continue;
    // The bar of the next level pulses without end, so its tween has to be killed before the
    // colours are reset, or it would keep fading a bar that is no longer next.
    engine::DOKill(bar.get());
    bar->color = emptyColor;
  }
  const auto& k = KindOf(type);
  const int index = static_cast<int>(type);
  if (infos[index].BackImage) infos[index].BackImage->sprite = ChosenUpgradeBack;
  if (UpgradeSmallIcon) UpgradeSmallIcon->sprite = smallIcons[index];
  if (UpgradeBigIcon) UpgradeBigIcon->sprite = bigIcons[index];
  if (UpgradeNameText) UpgradeNameText->SetText(engine::Localization::Text(k.textId));
  const int level = car->*k.level;
  // At level 3, bars 0 to 2 are filled and bar 3 is the one that pulses below.
  for (int i = 0; i < level && i < static_cast<int>(UpgradeLevelBars.size()); ++i) {
    if (UpgradeLevelBars[i]) UpgradeLevelBars[i]->color = fullColor;
  }
  // A kind at its top level has no next bar or price. Returning here also keeps
  // UpgradeLevelBars[level] below from being indexed with the top level.
  if (level >= kMaxLevel) {
    SetActive(UpgradeWindowButton, false);
    if (UpgradeLevelText) UpgradeLevelText->SetText(std::to_string(kMaxLevel));
    if (UpgradeCostText) UpgradeCostText->gameObject()->SetActive(false);
    return;
  }
  const float cost = crashgarage::NextLevelCost(level);
  if (UpgradeCostText) {
    UpgradeCostText->gameObject()->SetActive(true);
    UpgradeCostText->SetText(std::to_string(static_cast<int>(cost)));
  }
  if (UpgradeLevelText) UpgradeLevelText->SetText(std::to_string(level + 1));
  SetActive(UpgradeWindowButton, true);
  // Exactly enough money counts as enough, matching the test in BuyUpgrade: with a cost of 300 and
  // 300 in the profile, the normal icon shows and the purchase uses money.
  const bool shortOfMoney = cost > GameData::Money();
  SetActive(UpgradeButtonIcon, !shortOfMoney);
  SetActive(UpgradeButtonVideoIcon, shortOfMoney);
  if (engine::Image* next = UpgradeLevelBars[level].get()) {
    next->color = pingingColor;
    // A loop count of -1 repeats until the tween is killed; each pass fades to half alpha in one
    // second and restarts from the full colour.
    engine::DOFade(next, 0.5f, 1.f).SetLoops(-1, engine::LoopType::Restart);
  }
  if (UpgradeButtonLevelText) {
    UpgradeButtonLevelText->SetText(engine::Localization::Text("level") + " " + std::to_string(level + 1));
  }
  if (CarStatsPanel* stats = CarStatsPanel::Instance.get()) stats->ShowUpgradedImage(type);
}

void UpgradePanel::BuyUpgrade() {
  CarStats* car = ShownCar();
  if (!car) return;
  const UpgradeType type = _upgradeType;
  // Level and price are worked out again from the car instead of being taken from the window's
  // texts.
  const int level = car->*KindOf(type).level;
  if (level >= kMaxLevel) {
    engine::Debug::LogWarning("[UpgradePanel] " + car->CarName() + " is at its top level already");
    return;
  }
  const int next = level + 1;
  const float cost = crashgarage::NextLevelCost(level);
  if (GameData::Money() >= cost) {
    // The money is taken before Install, so the save made there comes after both the payment and
    // the new level.
    GameData::SetMoney(GameData::Money() - cost);
    Install(type, next);
    return;
  }
  engine::Button* button = UpgradeWindowButton ? UpgradeWindowButton->GetComponent<engine::Button>() : nullptr;
  engine::Ref<CarStats> shown = car;
  // The kind and level are copied into the callback, because _upgradeType may point to another
  // kind by the time the video ends. An offer of level 4 is honoured only if the car is still at
  // level 3, and the Ref lets the callback notice that the car is gone.
  crashgarage::RequestRewardedVideo(this, button, [this, shown, type, next] {
    // The reward installs the level the window offered, on the car it was offered for.
    if (!shown || shown->*KindOf(type).level != next - 1) return;
    AnalyticsEventer::AddLog("ad_upgrade");
    Install(type, next);
  });
}

void UpgradePanel::Install(UpgradeType type, int next) {
  CarStats* car = ShownCar();
  if (!car) return;
  car->InstallCarUpgradeLevel(KindOf(type).upgradeName, next);
  GameData::Save(false);
  TopBar::UpdateTopBar();
  UpdateScrollBar();
  // Redrawn after the level is raised, so the window already offers the following level or shows
  // the top one.
  ShowUpgradeWindow(_upgradeType);
  UpdateStats(_upgradeType);
  // Must come after ShowUpgradeWindow, which kills the arrow's tweens and would cancel the
  // animation at once.
  PlayUpgradeAnim();
  AnalyticsEventer::AddLog("car_up_" + car->CarName());
}

void UpgradePanel::UpdateStats(UpgradeType type) {
  if (CarStatsPanel* stats = CarStatsPanel::Instance.get()) stats->UpdateStat(type);
}

void UpgradePanel::PlayUpgradeAnim() {
  if (!BigArrow) return;
  engine::Image* arrow = BigArrow.get();
  engine::RectTransform* rect = engine::RectOf(arrow->gameObject());
  engine::DOKill(arrow);
  arrow->color.a = 0.f;
  // A finished run leaves the arrow at 300, so it is put back to 150 or the next rise would not
  // move.
  rect->SetAnchoredPosition({rect->anchoredPosition().x, 150.f});
  engine::Transform* icon = UpgradeBigIcon ? UpgradeBigIcon->transform() : nullptr;
  engine::Sequence seq = engine::Tweens::CreateSequence();
  // Append starts a new step and Join runs alongside it: the arrow fades in while the icon grows
  // during the first half second, and both reverse in the second half.
  seq.Append(engine::DOFade(arrow, 1.f, 0.5f));
  if (icon) seq.Join(engine::DOScale(icon, 1.1f, 0.5f));
  seq.Append(engine::DOFade(arrow, 0.f, 0.5f));
  if (icon) seq.Join(engine::DOScale(icon, 1.f, 0.5f));
  // Inserted at time 0 with a length of one second, so the rise spans both fades.
  seq.Insert(0.f, engine::DOAnchorPosY(rect, 300.f, 1.f));
  // With the arrow as its target, the whole sequence is stopped by the DOKill calls on BigArrow.
  seq.SetTarget(arrow);
}

void UpgradePanel::ShowUpgradesList() {
  SetActive(UpgradesScrollbar, true);
  if (UpgradesScrollbar) {
    if (auto* scroll = UpgradesScrollbar->GetComponent<engine::ScrollRect>()) {
      // Glides back to the left end of the list over half a second.
      engine::DOHorizontalNormalizedPos(scroll, 0.f, 0.5f);
    }
  }
  SetActive(WheelUpgradesScrollbar, false);
  if (CarStatsPanel* stats = CarStatsPanel::Instance.get(); stats && !stats->gameObject()->activeSelf()) {
    CarStatsPanel::Show();
  }
}

void UpgradePanel::ShowWheelUpgrades() {
  // The kind window belongs to the ordinary upgrades, so it closes with their list;
  // ShowUpgradesList brings the list and stats back but leaves the window closed.
  SetActive(UpgradeWindow, false);
  SetActive(UpgradesScrollbar, false);
  SetActive(WheelUpgradesScrollbar, true);
  CarStatsPanel::Hide();
}
