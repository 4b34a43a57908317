/*
 * Runs a derby against computer cars or, when isDerby is false, a free ride with coin collecting.
 * In a derby SetBotsAndStart launches both the countdown and the spawner, StartGame gathers the
 * living cars at GO, and each wreck reaches KillThis, which wins the round when none is left. Win
 * and Lose act only while isGame is set, so a round has one result. PayPlace derives the reward
 * from the number of cars still alive.
 */
#include "game/modes/DerbyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/modes/ArenaOnline.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/Countdown.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/coins/CoinCollector.h"
#include "game/modes/coins/CoinManager.h"
#include "game/modes/coins/tmpCoinCounter.h"
#include "game/modes/derby/DerbyPlayerLink.h"
#include "game/profile/InGameCurrency.h"
#include "game/modes/PlayerScript.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

namespace {

constexpr float kChaseToggle = 15.f;

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// A car whose object is gone counts as wrecked too.
bool Wrecked(const engine::Ref<CarHealth>& h) { return !h || h->IsCarWrecked(); }

}  // namespace

void DerbyManager::Init() {
  if (ArenaOnlineMatch()) {
    engine::Destroy(gameObject());
    return;
  }
  minBots = 2;
  maxBots = 4;
  isDerby = engine::PlayerPrefs::GetInt(ArenaScenes::kIsDerbyKey, 0) == 1;
  currentLocation = engine::PlayerPrefs::GetInt(ArenaScenes::kCurrentLocationKey, 0);
  isGame = false;
  if (!GetComponent<DerbyPlayerLink>()) gameObject()->AddComponent<DerbyPlayerLink>();
  CarHealthEvents::botWrecked().Add(this, [this](CarHealth* bot) { KillThis(bot); });
  RCCGameController::playerCarStarted().Add(this, [this](CarPhysicsController* car) {
    // Remembered so that StartGame can give this car a CoinCollector in a free ride.
    player = car->rigid.get();
    car->gameObject()->AddComponent<PlayerScript>();
  });
}

void DerbyManager::Start() {
  // A locationsCount of 0 turns off the upper check. The correction stays in memory; the stored
  // value is not rewritten.
  if (currentLocation < 0 || (locationsCount > 0 && currentLocation >= locationsCount)) {
    engine::Debug::LogWarning("[DerbyManager] stored location " + std::to_string(currentLocation) +
                              " is not one of the " + std::to_string(locationsCount) + " locations; using the first");
    currentLocation = 0;
  }
  if (isDerby) {
    if (CoinManager* old = CoinManager::Instance()) old->gameObject()->SetActive(false);
    AnalyticsEventer::AddLog("Start_Offline_Derby");
  } else {
    AnalyticsEventer::AddLog("Start_Offline_Free_Ride");
  }
  gui = InGameGUI::Instance();
  InGameGUI* g = gui.get();
  if (!g) return;
  if (isDerby) {
    SetActive(g->popupDerby, true);
  } else {
    SetActive(g->popupFreeride, true);
    SetActive(g->popupDerby, false);
    SetActive(g->loadingScreen, false);
  }
}

void DerbyManager::Update() {
  tick += engine::Time::deltaTime();
  if (tick >= kChaseToggle) {
    // Restarts from zero, so isChase flips about every 15 game seconds, whether or not a round is
    // running.
    tick = 0.f;
    isChase = !isChase;
  }
  if (isGame) timer += engine::Time::deltaTime();
}

void DerbyManager::SetBots(int val) {
  // val is a step, not a count: at the maximum of 4, a step of +1 stays at 4.
  botsCount = std::clamp(botsCount + val, minBots, maxBots);
  if (InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance()) SetText(g->botsCountTxt, std::to_string(botsCount));
}

void DerbyManager::SetBotsAndStart() {
  // A second press would otherwise restart the flow and change botCount during the spawn.
  if (botsStarted_) return;
  botsStarted_ = true;
  botsCount = std::clamp(botsCount, minBots, maxBots);
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  if (g) SetActive(g->popupBots, false);
  if (Countdown* cd = Countdown::Instance()) cd->CallCD2();
  if (BotSpawner* spawner = BotSpawner::Instance()) {
    // Set before the spawn starts, because SpawnBots reads it a frame later. Four cars at 0.33
    // seconds apart take about 1.3 seconds, well inside the three-second countdown.
    spawner->botCount = botsCount;
    spawner->StartBotsCor();
  } else {
    engine::Debug::LogError("[DerbyManager] no bot spawner in the derby");
  }
  ShowAlive();
}

int DerbyManager::AliveCount() const {
  // The list is filled only at GO. Until then the figure is the chosen count less the early
  // wrecks: 4 chosen and 1 wrecked gives 3.
  if (started_) return static_cast<int>(aliveBots.size());
  return std::max(botsCount - wreckedBeforeGo_, 0);
}

void DerbyManager::ShowAlive() {
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  // Both figures include the player: 3 of 4 computer cars alive shows "4/5".
  if (g) SetText(g->txtDerby, std::to_string(AliveCount() + 1) + "/" + std::to_string(botsCount + 1));
}

void DerbyManager::StartGame() {
  if (started_) return;
  // Set first, so from here wrecks go through the list in KillThis and late cars are accepted by
  // AddBot.
  started_ = true;
  if (isDerby) {
    if (BotSpawner* spawner = BotSpawner::Instance()) {
      spawner->ActivateBots();
      for (const auto& body : spawner->bots) {
        // A car wrecked before GO has had its end already: it is not among the living.
        if (auto* health = body ? body->GetComponent<CarHealth>() : nullptr; health && !health->IsCarWrecked()) {
          aliveBots.emplace_back(health);
        }
      }
    }
  } else if (engine::Rigidbody* body = player.get()) {
    if (!body->GetComponent<CoinCollector>()) body->gameObject()->AddComponent<CoinCollector>();
  }
  // Must come before the Win call below, which does nothing while isGame is false.
  isGame = true;
  if (isDerby) {
    ShowAlive();
    // Every car spawned so far was wrecked before GO, and no more are coming.
    BotSpawner* spawner = BotSpawner::Instance();
    // With 4 asked for and 2 placed, both wrecked, the round stays open for the other two.
    const bool moreComing = spawner && !spawner->spawnDone() && spawner->spawnedCount() < spawner->botCount;
    if (aliveBots.empty() && !moreComing) Win();
  }
}

void DerbyManager::AddBot(CarHealth* bot) {
  // Before GO a car needs no entry, since StartGame collects it from the spawner's list.
  if (!started_ || !bot || bot->IsCarWrecked()) return;
  // Guards against listing a car twice, which would inflate the alive count.
  if (std::find(aliveBots.begin(), aliveBots.end(), bot) == aliveBots.end()) aliveBots.emplace_back(bot);
  ShowAlive();
}

void DerbyManager::KillThis(CarHealth* bot) {
  if (!started_) {
    // Only counted: the round can't be won before GO, and StartGame leaves this car out.
    ++wreckedBeforeGo_;
    ShowAlive();
    return;
  }
  // Also clears entries that are gone or wrecked by other means, so the empty test below sees only
  // living cars.
  std::erase_if(aliveBots, [&](const engine::Ref<CarHealth>& b) { return !b || b.get() == bot || Wrecked(b); });
  ShowAlive();
  if (aliveBots.empty()) Win();
}

int DerbyManager::RewardAt(const std::vector<int>& table, size_t alive, const char* what) const {
  // The index is the number of computer cars still alive, so entry 0 is first place and entry 2
  // third.
  if (alive < table.size()) return table[alive];
  engine::Debug::LogError("[DerbyManager] " + std::string(what) + " has " + std::to_string(table.size()) +
                          " entries, none for " + std::to_string(alive) + " cars alive; paying 0");
  return 0;
}

int DerbyManager::PayPlace(engine::Text* coinsLabel, engine::Text* goldLabel) {
  // Clears out dead entries first, since each one left in would lower the player's place.
  std::erase_if(aliveBots, Wrecked);
  const size_t alive = aliveBots.size();
  const int coins = RewardAt(placeRewards, alive, "placeRewards");
  const int gold = RewardAt(placeGolds, alive, "placeGolds");
  if (InGameCurrency* wallet = InGameCurrency::Instance.get()) {
    wallet->AddCurrency(coins, true);
    wallet->AddCrystals(gold);
  } else {
    engine::Debug::LogError("[DerbyManager] no InGameCurrency in the level; the reward is not paid");
  }
  if (coinsLabel) coinsLabel->SetText(std::to_string(coins));
  if (goldLabel) goldLabel->SetText(std::to_string(gold));
  InGameGUI::LayoutResultLabels(coinsLabel, goldLabel);
  // With 2 cars alive in location 0 this logs "3st_Derby_1"; the "st" is fixed text for every
  // place.
  AnalyticsEventer::AddLog(std::to_string(alive + 1) + "st_Derby_" + std::to_string(currentLocation + 1));
  return coins;
}

void DerbyManager::Win() {
  if (!isGame) return;
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  if (g) {
    g->ShowWin();
    SetText(g->winTime, InGameGUI::ConvertTime(timer));
  }
  isGame = false;
  if (isDerby) {
    const int coins = PayPlace(g ? g->winCoins.get() : nullptr, g ? g->winGold.get() : nullptr);
    // Widened to 64 bits so that doubling a large reward can't overflow int.
    if (g) SetText(g->winCoinsX2, std::to_string(int64_t{coins} * 2));
    return;
  }
  if (g) {
    if (tmpCoinCounter* counter = tmpCoinCounter::Instance()) {
      // A free ride pays nothing here; it only shows the counter's total and its double.
      SetText(g->winCoins, std::to_string(counter->totalCoins));
      SetText(g->winCoinsX2, std::to_string(int64_t{counter->totalCoins} * 2));
    }
  }
}

void DerbyManager::Lose() {
  if (!isGame) return;
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  if (g) {
    g->ShowLose();
    SetText(g->loseTime, InGameGUI::ConvertTime(timer));
  }
  isGame = false;
  if (isDerby) {
    // A lost derby still pays by place: wrecked with 2 cars left, the player gets entry 2 of both
    // tables.
    PayPlace(g ? g->loseCoins.get() : nullptr, g ? g->loseGold.get() : nullptr);
    return;
  }
  tmpCoinCounter* counter = tmpCoinCounter::Instance();
  if (!counter || !g) return;
  // A free ride that collected nothing still counts as 1, and the label below shows that figure.
  if (counter->collectedNow == 0) counter->collectedNow = 1;
  if (g->loseCoins) {
    // The free-ride loss shows one figure, in the gold label, so the coin label is hidden and its
    // row moved 75 units along x.
    g->loseCoins->gameObject()->SetActive(false);
    if (engine::Transform* row = g->loseCoins->transform()->parent()) {
      engine::Vector3 p = row->localPosition();
      p.x += 75.f;
      row->SetLocalPosition(p);
    }
  }
  SetText(g->loseGold, std::to_string(counter->collectedNow));
}
