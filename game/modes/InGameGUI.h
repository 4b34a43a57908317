#pragma once
// The round HUD of the arena levels: the loading cover, the countdown display, the running HUD (speed,
// hit points, each mode's panel), the pause, the bots chooser and the win and lose popups, after which
// the game stays frozen until the player leaves. Its buttons are bound in the level scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"
#include "game/modes/TarvButton.h"
#include "game/profile/ArenaLinks.h"

class CarPhysicsController;
class VehicleCameraController;

class InGameGUI : public Common::Utils::ComponentSingleton<InGameGUI>, public IRoundResultHud {
 public:
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<TarvButton> btnLeft, btnRight;
  engine::Ref<engine::GameObject> hudLock;
  engine::Ref<engine::GameObject> hud;
  engine::Ref<engine::GameObject> popupPause, popupWin, popupLose;
  engine::Ref<engine::GameObject> popup321;
  engine::Ref<engine::GameObject> popupChallenge, popupDerby, popupFallcars, popupFreeride;
  engine::Ref<engine::Text> txtChallenge, txtDerby, txtFallcars, txtFreeride;
  engine::Ref<engine::Image> hpFill;
  engine::Ref<engine::Text> hpPercent;
  engine::Ref<engine::Image> hpIcon;
  std::vector<std::shared_ptr<const engine::Sprite>> hpIcons;  // lowest stage first
  engine::Ref<engine::Text> hudSpeed;
  engine::Ref<engine::Text> loseTime, winTime;
  engine::Ref<engine::Text> winCoins, winGold;
  engine::Ref<engine::Text> winCoinsGet;
  engine::Ref<engine::Text> winCoinsX2;
  engine::Ref<engine::GameObject> btnX2;
  engine::Ref<engine::GameObject> btnNextC, btnRestart;
  engine::Ref<engine::GameObject> btnX2lose;
  engine::Ref<engine::Text> loseCoins, loseGold;
  engine::Ref<engine::GameObject> btnRe;
  engine::Ref<CarPhysicsController> player;
  engine::Ref<engine::GameObject> RCCbuttons;
  float oldTS = 1.f;
  engine::Ref<engine::AudioListener> audioListener;
  engine::Ref<VehicleCameraController> _c;
  engine::Ref<engine::Text> botsCountTxt;
  engine::Ref<engine::GameObject> popupBots;

  void ShowWin();
  void ShowLose();
  // "mm:ss.ff" of a round time: 65.27 s reads 01:05.27.
  static std::string ConvertTime(float seconds);
  // After a mode wrote its amounts: a coin or crystal label reading 0 is hidden and the row closes up.
  static void LayoutResultLabels(engine::Text* coins, engine::Text* crystals);

  // Buttons.
  void Pause();
  void UnPause();
  void ButtonCamera();
  void ButtonRe();
  void PressReplay();
  void PressNextChallenge();
  void BtnBotsLeft();
  void BtnBotsRight();
  void BtnBotsStart();
  void PressGet() {}
  void BtnRepairCoins();
  void BtnRepairAds();

  // The result popups as the double-reward buttons read and write them.
  std::string CoinsText(Popup p) const override;
  std::string CrystalsText(Popup p) const override;
  void SetCoinsText(Popup p, std::string_view text) override;
  void SetCrystalsText(Popup p, std::string_view text) override;
  void HideDoubleButton(Popup p) override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "InGameGUI"; }

 protected:
  void Init() override;

 private:
  void ShowResult(engine::GameObject* popup);
  engine::Routine ResultAfterDelay(engine::Ref<engine::GameObject> popup);
  engine::Routine ShowResetAgain();
  bool resultShown_ = false;
};
