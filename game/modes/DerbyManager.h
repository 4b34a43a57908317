#pragma once
// One arena location played as a demolition derby against two to four computer cars ("IsDerby" 1) or
// as free ride (0). The derby is won when every computer car is wrecked and lost when the player's car
// is; each end pays shop coins and crystals by the number of cars still alive.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class CarHealth;
class InGameGUI;

class DerbyManager : public Common::Utils::ComponentSingleton<DerbyManager> {
 public:
  float timer = 0.f;
  float tick = 0.f;
  bool isChase = true;
  bool isDerby = true;
  engine::Ref<engine::Rigidbody> player;
  bool isGame = false;
  engine::Ref<InGameGUI> gui;
  std::vector<int> placeRewards;  // scene data: shop coins by cars alive at the end (0: the win)
  std::vector<int> placeGolds;    // scene data: shop crystals, likewise
  std::vector<engine::Ref<CarHealth>> aliveBots;
  int currentLocation = 0;
  int minBots = 3, maxBots = 7;
  int botsCount = 3;
  // Scene data: how many locations the menu offers; a stored location outside them reads as the first.
  int locationsCount = 0;

  void StartGame();
  void Win();
  void Lose();
  void SetBots(int val);
  void SetBotsAndStart();
  // A computer car was wrecked (before GO too: it is not counted alive then).
  void KillThis(CarHealth* bot);
  // A computer car spawned after GO joins the living.
  void AddBot(CarHealth* bot);
  bool started() const { return started_; }

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "DerbyManager"; }

 protected:
  void Init() override;

 private:
  int AliveCount() const;
  void ShowAlive();
  // placeRewards / placeGolds at `alive`, or 0 with a log line when the scene's table is too short.
  int RewardAt(const std::vector<int>& table, size_t alive, const char* what) const;
  // Pays the place the cars still alive leave the player, shows it in the popup's labels and sends the
  // place's event ("1st_Derby_2" ...); returns the coins.
  int PayPlace(engine::Text* coinsLabel, engine::Text* goldLabel);
  bool started_ = false;
  bool botsStarted_ = false;
  int wreckedBeforeGo_ = 0;
};
