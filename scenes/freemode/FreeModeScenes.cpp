// The six free-mode maps as lists on the map kit.
#include "scenes/freemode/FreeModeScenes.h"

#include "engine/core/Scene.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "scenes/freemode/MapKit.h"

using engine::Vector3;

namespace scenes::freemode {

namespace {

constexpr float kFirstLaneX = -375.f;
constexpr float kLaneWidth = 15.f;

// The career's crash-arena trials, all on "NEWFREEMODE": one lane each, side by side; each mission runs
// straight up its lane through more checkpoints the further up the list it is.
std::vector<Mission> CareerTrials() {
  std::vector<Mission> out;
  for (int id = 1; id <= GameConstants::NEWFREEMODETrialsCount; ++id) {
    const float x = kFirstLaneX + kLaneWidth * static_cast<float>(id - 1);
    const float z = -330.f;
    const int checkpoints = 2 + (id - 1) / 10;  // 2 to 7 between the start and the finish
    Mission m{id, 500.f + 50.f * id, 750.f + 75.f * id, 1000.f + 100.f * id, 0, 0, {}};
    constexpr float kStep = 50.f;
    for (int i = 0; i <= checkpoints + 1; ++i) m.points.push_back({x, 0.5f, z + kStep * static_cast<float>(i)});
    // About 5 s a leg at full throttle for three stars, half as long again for two.
    m.time3 = 8 + 5 * (checkpoints + 1);
    m.time2 = m.time3 + m.time3 / 2;
    out.push_back(m);
  }
  return out;
}

std::vector<engine::Vector3> Square(float half, float y = 0.5f) {
  return {{-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}};
}

Map FreeMode() {
  Map m;
  m.name = "FREEMODE";
  m.spawn = {0, 1, -250};
  m.blocks = StreetGrid(80, 24, 3, 18);
  m.ramps = {{{0, 0, -120}, 0, 24, 4}, {{0, 0, 100}, 180, 24, 4}, {{-120, 0, 0}, 90, 20, 3}};
  m.bonusCoins = {{0, 5, -90}, {0, 5, 70}, {-94, 4, 0}};  // just past each ramp's top
  m.parked = {{"Golf", {12, 1, -160}, 90}, {"Tocus", {-12, 1, -40}, 270}, {"Van_1", {120, 1, 14}, 0}};
  m.bots = 2;
  m.botCars = {"L04", "E21", "GAZ24", "KNIGHT"};
  m.botSpawns = {{"", {120, 1, -120}, 0}, {"", {-120, 1, 120}, 180}};
  m.botLoop = Square(120);
  m.breakable = {{{0, 2, 200}, {16, 4, 1.5f}}, {{200, 2, 0}, {1.5f, 4, 16}}};
  m.crates = {{4, 0.75f, -60}, {-4, 0.75f, -60}, {0, 2.25f, -60}};
  m.fallZones = {{0, -20, 0}};
  return m;
}

Map City() {
  Map m;
  m.name = "city";
  m.spawn = {0, 1, -200};
  m.blocks = StreetGrid(70, 22, 3, 30);
  m.traffic = {{"Golf", {-70, 1, -70}, 0},  {"Tocus", {-70, 1, 70}, 90}, {"Van_1", {70, 1, 70}, 180},
               {"GAZ24", {70, 1, -70}, 270}, {"E21", {-70, 1, 0}, 0}};
  m.trafficLoop = Square(70);
  m.parked = {{"L06", {10, 1, -120}, 0}};
  m.billboards = {{{-45.5f, 10, -70}, 90, true}, {{45.5f, 10, 70}, -90, false}};
  m.crates = {{0, 0.75f, -100}, {2, 0.75f, -100}, {-2, 0.75f, -100}};
  m.fallZones = {{0, -20, 0}};
  return m;
}

Map Hangar() {
  Map m;
  m.name = "test_angar";
  m.ground = {200, 200};
  m.spawn = {0, 1, -60};
  m.blocks = {{{0, 6, 99}, {200, 12, 2}}, {{-40, 4, 0}, {2, 8, 60}}, {{40, 4, 0}, {2, 8, 60}}};
  m.explodingTarget = true;
  m.crates = {{-6, 0.75f, 70}, {-4, 0.75f, 70}, {-2, 0.75f, 70}, {-4, 2.25f, 70}};
  m.breakable = {{{0, 2, 20}, {14, 4, 1.5f}}};
  // Out of the hall past the wall, then round to its far end, where the single bot waits.
  m.guideGates = {{0, 0.5f, 0}, {0, 0.5f, 50}, {-20, 0.5f, 80}};
  m.loaderCars = {{"Golf", {25, 1, 80}, 270}, {"Tocus", {25, 1, 80}, 270}};
  m.garageDoor = {{-22, 0, -30}};
  return m;
}

Map NewFreeMode() {
  Map m;
  m.name = "NEWFREEMODE";
  m.ground = {800, 800};
  m.spawn = {kFirstLaneX, 1, -352};  // in the first trial's lane, just short of its start zone
  m.missions = CareerTrials();
  m.ramps = {{{300, 0, 100}, 0, 30, 6}, {{-300, 0, 250}, 180, 30, 6}};
  m.breakable = {{{360, 2, 300}, {16, 4, 1.5f}}};
  m.parked = {{"Camaro", {360, 1, 200}, 0}, {"Charger", {350, 1, 180}, 30}};
  // Coins run between the trial lanes, so a trial's drive picks none up.
  std::vector<std::pair<Vector3, Vector3>> lines;
  for (int lane = 0; lane < 16; ++lane) {
    const float x = kFirstLaneX + kLaneWidth * (3.f * static_cast<float>(lane) + 1.5f);
    lines.push_back({{x, 0, -250}, {x, 0, 350}});
  }
  m.coins = CoinLines(lines, GameConstants::TotalCoinsOnNEWFREEMODE);
  m.fallZones = {{0, -20, 0}};
  return m;
}

Map Industrial() {
  Map m;
  m.name = "FREEMODE_INDUSTRIAL";
  m.ground = {700, 700};
  m.spawn = {0, 1, -300};
  m.blocks = {{{-60, 10, 0}, {60, 20, 200}}, {{60, 10, 0}, {40, 20, 200}}, {{0, 6, 200}, {120, 12, 40}},
              {{-200, 8, -150}, {80, 16, 80}}, {{200, 8, -150}, {80, 16, 80}}};
  m.ramps = {{{-200, 0, 100}, 0, 28, 5}};
  // The first line runs straight up the road from the spawn: 3 m apart, one every few frames of a drive.
  m.coins = CoinLines({{{0, 0, -280}, {0, 0, 257}}, {{-150, 0, -250}, {-150, 0, 250}}, {{150, 0, -250}, {150, 0, 250}}},
                      GameConstants::TotalCoinsOnFREEMODEINDUSTRIAL);
  m.crates = {{-150, 0.75f, 300}, {-148, 0.75f, 300}, {-146, 0.75f, 300}};
  m.breakable = {{{150, 2, 300}, {16, 4, 1.5f}}};
  m.parked = {{"U452", {-20, 1, -200}, 90}};
  m.fallZones = {{0, -20, 0}};
  return m;
}

Map CrashArena() {
  Map m;
  m.name = "CRASHARENA1";
  m.ground = {500, 500};
  m.spawn = {0, 1, -200};
  m.ramps = {{{0, 0, -100}, 0, 26, 5}, {{80, 0, 60}, 270, 22, 4}, {{-80, 0, 60}, 90, 22, 4}};
  m.blocks = {{{0, 3, 120}, {60, 6, 4}}, {{-160, 3, 0}, {4, 6, 120}}, {{160, 3, 0}, {4, 6, 120}}};
  m.bots = 3;
  m.botCars = {"Eagle", "Jaga", "TT", "HUNTER", "KNIGHT"};
  m.botSpawns = {{"", {-100, 1, 150}, 180}, {"", {100, 1, 150}, 180}, {"", {0, 1, 200}, 180}};
  m.botLoop = Square(130);
  m.coins = CoinLines({{{0, 0, -180}, {0, 0, 100}}, {{-120, 0, -150}, {-120, 0, 150}}, {{120, 0, -150}, {120, 0, 150}}},
                      GameConstants::TotalCoinsOnCRASHARENA1);
  m.breakable = {{{0, 2, 160}, {16, 4, 1.5f}}, {{-40, 2, 160}, {16, 4, 1.5f}}};
  m.crates = {{20, 0.75f, 100}, {22, 0.75f, 100}, {24, 0.75f, 100}, {22, 2.25f, 100}};
  m.parked = {{"Golf", {-30, 1, 100}, 0}, {"Tocus", {30, 1, 100}, 0}};
  m.fallZones = {{0, -20, 0}};
  return m;
}

}  // namespace

void Register() {
  RegisterResources();
  for (Map (*make)() : {FreeMode, City, Hangar, NewFreeMode, Industrial, CrashArena}) {
    const Map map = make();
    engine::SceneManager::Register(map.name, [map](engine::Scene&) { BuildMap(map); });
  }
}

}  // namespace scenes::freemode
