/*
 * Drives the round's HUD: the speed read-out, the pause, the result popups and the buttons, most
 * of which pass the click on to another object. Init publishes the HUD through ArenaLinks and
 * subscribes to the player's car, which Update then reads each frame. ShowWin and ShowLose share
 * one path that hides the running HUD, waits two seconds, opens the popup and freezes time.
 * PressReplay and PressNextChallenge reset the time scale before they load the next scene.
 */
#include "game/modes/InGameGUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/foundation/utils/TimeScaleOwner.h"
#include "game/modes/ArenaOnline.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/SteeringButtonsRelay.h"
#include "game/profile/InGameCurrency.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

namespace {

constexpr float kRowShift = 75.f;
constexpr int kLastChallenge = 14;

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, std::string s) {
  if (t) t->SetText(std::move(s));
}

// Moves relative to the present position, so repeated calls add up.
void ShiftRight(engine::Transform* t) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.x += kRowShift;
  t->SetLocalPosition(p);
}

}  // namespace

void InGameGUI::Init() {
  SetActive(popup321, true);
  if (hpFill) hpFill->SetFillAmount(1.f);
  SetText(hudSpeed, "0");
  SetText(txtChallenge, "00:00:00");
  SetText(txtFreeride, "0");
  // Looks the instance up at each call instead of capturing `this`, so the link holds no pointer
  // to a destroyed HUD. With no HUD the cast of a null pointer stays null.
  ArenaLinks::roundHud = [] { return static_cast<IRoundResultHud*>(InGameGUI::Instance()); };
  if (!GetComponent<SteeringButtonsRelay>()) gameObject()->AddComponent<SteeringButtonsRelay>();
  RCCGameController::playerCarStarted().Add(this, [this](CarPhysicsController* car) { player = car; });
  CarHealthEvents::playerWrecked().Add(this, [this](CarHealth*) { SetActive(hudLock, true); });
}

void InGameGUI::OnDestroy() {
  // When another HUD has already become the instance, the link is left alone, since it now serves
  // that one.
  if (Instance() == this || !Instance()) ArenaLinks::roundHud = {};
}

void InGameGUI::Start() {
  if (!ChallengeManagerIngame::Instance()) SetActive(btnNextC, false);
}

// Until the player's car has started, `player` is empty and the label keeps the "0" that Init
// wrote.
void InGameGUI::Update() {
  CarPhysicsController* car = player.get();
  if (!car || !hudSpeed) return;
  // Halves round to even, as the speed read-out always has.
  hudSpeed->SetText(std::to_string(static_cast<long>(std::nearbyint(car->speed))));
}

// --- Results ------------------------------------------------------------------------------------

void InGameGUI::ShowWin() { ShowResult(popupWin.get()); }
void InGameGUI::ShowLose() { ShowResult(popupLose.get()); }

void InGameGUI::ShowResult(engine::GameObject* popup) {
  // One result per round: a second call (a late defeat after the win) changes nothing.
  if (resultShown_) return;
  resultShown_ = true;
  SetActive(hud, false);
  SetActive(RCCbuttons, false);
  StartCoroutine(ResultAfterDelay(popup));
}

// Takes the popup as a Ref because the object may be destroyed during the wait; it is checked
// again afterwards. Time is frozen only after the wait, and the audio listeners are switched off
// with it to silence the game behind the popup.
engine::Routine InGameGUI::ResultAfterDelay(engine::Ref<engine::GameObject> popup) {
  co_await engine::WaitForSeconds{2.f};
  if (popup) popup->SetActive(true);
  TimeScaleOwner::Freeze();
  for (engine::AudioListener* l : engine::FindObjectsOfType<engine::AudioListener>()) l->SetEnabled(false);
}

// Rounds to whole milliseconds first and then cuts to hundredths, so 9.999 s reads 00:09.99, while
// 59.9996 s becomes 60000 ms and reads 01:00.00. Minutes wrap at 60: 3725 s reads 02:05.00.
// Negative, infinite and NaN times read as zero.
std::string InGameGUI::ConvertTime(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.f) seconds = 0.f;
  const int64_t ms = std::llround(static_cast<double>(seconds) * 1000.0);
  const int64_t minutes = (ms / 60000) % 60;  // the hours are not shown
  const int64_t secs = (ms / 1000) % 60;
  const int64_t hundredths = (ms % 1000) / 10;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld.%02lld", static_cast<long long>(minutes),
                static_cast<long long>(secs), static_cast<long long>(hundredths));
  return buf;
}

// Call once per popup, after both texts are set: each zero amount shifts the row by another 75
// units, so two zeros move it by 150 and a second call would move it again. The test is for the
// exact text "0". When the crystals are hidden, the coins take over their position.
void InGameGUI::LayoutResultLabels(engine::Text* coins, engine::Text* crystals) {
  if (!coins) return;
  engine::Transform* row = coins->transform()->parent();
  if (coins->text() == "0") {
    coins->gameObject()->SetActive(false);
    ShiftRight(row);
  }
  if (crystals && crystals->text() == "0") {
    crystals->gameObject()->SetActive(false);
    coins->transform()->SetLocalPosition(crystals->transform()->localPosition());
    ShiftRight(row);
  }
}

// A missing label gives an empty string, which a caller can tell apart from a shown "0".
std::string InGameGUI::CoinsText(Popup p) const {
  const engine::Text* t = p == Popup::Win ? winCoins.get() : loseCoins.get();
  return t ? t->text() : std::string();
}

std::string InGameGUI::CrystalsText(Popup p) const {
  const engine::Text* t = p == Popup::Win ? winGold.get() : loseGold.get();
  return t ? t->text() : std::string();
}

void InGameGUI::SetCoinsText(Popup p, std::string_view text) {
  SetText(p == Popup::Win ? winCoins : loseCoins, std::string(text));
}

void InGameGUI::SetCrystalsText(Popup p, std::string_view text) {
  SetText(p == Popup::Win ? winGold : loseGold, std::string(text));
}

void InGameGUI::HideDoubleButton(Popup p) { SetActive(p == Popup::Win ? btnX2 : btnX2lose, false); }

// --- Pause and buttons --------------------------------------------------------------------------

void InGameGUI::Pause() {
  oldTS = engine::Time::timeScale();
  SetActive(RCCbuttons, false);
  SetActive(popupPause, true);
  if (!ArenaOnlineMatch()) TimeScaleOwner::Pause();
  audioListener = engine::FindObjectOfType<engine::AudioListener>();
  if (audioListener) audioListener->SetEnabled(false);
}

void InGameGUI::UnPause() {
  SetActive(RCCbuttons, true);
  SetActive(popupPause, false);
  // The owner brings back what stands now: a slow motion that ended during the pause is not restored.
  if (!ArenaOnlineMatch()) TimeScaleOwner::Resume();
  if (audioListener) audioListener->SetEnabled(true);
}

void InGameGUI::ButtonCamera() {
  if (!_c) _c = VehicleCameraController::Instance();
  if (_c) _c->ChangeCameraModeFPS_TPS();
}

// Hides the reset button for one second so that resets cannot be fired in quick succession.
void InGameGUI::ButtonRe() {
  if (CarPhysicsController* car = player.get()) car->ManualResetCar();
  SetActive(btnRe, false);
  StartCoroutine(ShowResetAgain());
}

engine::Routine InGameGUI::ShowResetAgain() {
  co_await engine::WaitForSeconds{1.f};
  SetActive(btnRe, true);
}

// The stored scene and challenge keys are left untouched, unlike in PressNextChallenge.
void InGameGUI::PressReplay() {
  TimeScaleOwner::Reset();
  engine::SceneManager::LoadScene(ArenaScenes::kLoadingBetween);
}

// Counts from the running challenge, or from the stored one when no challenge manager is present.
// The result is held within 0 to 14, so 4 leads to 5 and the last challenge leads to itself. Both
// keys are written before the loading scene opens.
void InGameGUI::PressNextChallenge() {
  const ChallengeManagerIngame* running = ChallengeManagerIngame::Instance();
  const int current = running ? running->currentChallenge : ChallengeManagerIngame::StoredChallenge();
  const int next = std::clamp(current + 1, 0, kLastChallenge);
  engine::PlayerPrefs::SetInt(ArenaScenes::kCurrentChallengeKey, next);
  engine::PlayerPrefs::SetString(ArenaScenes::kSceneNameKey, ChallengeManagerIngame::SceneName(next));
  TimeScaleOwner::Reset();
  engine::SceneManager::LoadScene(ArenaScenes::kLoadingBetween);
}

// Passes -1, as BtnBotsRight passes 1. The count is kept by DerbyManager, and without one the
// three chooser buttons do nothing.
void InGameGUI::BtnBotsLeft() {
  if (DerbyManager* d = DerbyManager::Instance()) d->SetBots(-1);
}

void InGameGUI::BtnBotsRight() {
  if (DerbyManager* d = DerbyManager::Instance()) d->SetBots(1);
}

void InGameGUI::BtnBotsStart() {
  if (DerbyManager* d = DerbyManager::Instance()) d->SetBotsAndStart();
}

void InGameGUI::BtnRepairCoins() {
  if (InGameCurrency* c = InGameCurrency::Instance.get()) c->RestoreForCoins();
}

void InGameGUI::BtnRepairAds() {
  if (InGameCurrency* c = InGameCurrency::Instance.get()) c->AdsRestoreCar();
}
