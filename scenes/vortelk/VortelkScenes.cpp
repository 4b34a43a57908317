/*
 * Registers the crash-launch levels and builds each, when it is loaded, from its row in
 * kLevelData. BuildLevel places the ramp, crates and fragments along +z from a spawn point at z 0.
 * The game manager comes last and gets its spawn point and camera before MakeMenus attaches the
 * menus to it.
 */
#include "scenes/vortelk/VortelkScenes.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"
#include "game/crashtests/vortelk/V_Camera.h"
#include "game/crashtests/vortelk/V_Finisher.h"
#include "game/crashtests/vortelk/V_Fragments.h"
#include "game/crashtests/vortelk/V_GameManager.h"
#include "game/crashtests/vortelk/V_Launcher.h"
#include "game/crashtests/vortelk/V_Obstable.h"
#include "scenes/ProjectLayers.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/vortelk/VortelkAssets.h"
#include "scenes/vortelk/VortelkCamera.h"
#include "scenes/vortelk/VortelkCanvas.h"

using engine::GameObject;
using engine::Vector3;

namespace scenes::vortelk {

namespace {

struct Level {
  const char* name;
  float rampZ, rampLength, rampHeight;
  float obstaclesZ;
  int obstaclePoints;
  bool finishZone;
  bool openFromStart;
};
// The names must match kLevels, by which the level menu looks up its entries.
const Level kLevelData[] = {
    {"VortelkLevel1", 100.f, 25.f, 5.f, 165.f, 20, true, true},
    {"VortelkLevel2", 120.f, 30.f, 8.f, 190.f, 30, false, false},
};

// Rows of crates worth points across the landing zone (the middle one of a row twice), and a stack of
// sleeping fragments behind them.
constexpr int kRows = 3;
constexpr float kRowGap = 25.f;

// For level 1 (z 165, 20 points) the crate rows stand at z 165, 190 and 215 with x from -4 to 4,
// the middle crate is worth 40, and the pieces stand at 165 + 75 + 12 = 252.
void Obstacles(float z, int points) {
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i < 5; ++i) {
      GameObject* crate = crashtests::Block("Crate", {-4.f + 2.f * static_cast<float>(i), 0.75f, z + kRowGap * static_cast<float>(row)},
                                            {1.5f, 1.5f, 1.5f});
      crate->AddComponent<engine::Rigidbody>()->SetMass(40.f);
      auto* obstacle = crate->AddComponent<V_Obstable>();
      obstacle->points = points * (1 + (i == 2));
      obstacle->isSleeping = true;
    }
  }
  z += kRowGap * kRows;
  GameObject* pile = GameObject::Create("Fragments");
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      GameObject* piece = crashtests::Block("Piece", {-1.5f + static_cast<float>(col), 0.5f + static_cast<float>(row), z + 12.f},
                                            {0.9f, 0.9f, 0.9f});
      piece->SetLayer(kFragmentLayer);
      piece->transform()->SetParent(pile->transform(), true);
      auto* body = piece->AddComponent<engine::Rigidbody>();
      body->SetMass(10.f);
      // Physics doesn't move a piece while it is kinematic, so the pile stays stacked until that
      // is switched off.
      body->SetIsKinematic(true);
      piece->AddComponent<V_Fragments>();
    }
  }
}

void BuildLevel(const Level& l) {
  crashtests::Ground();
  GameObject* spawn = GameObject::Create("SpawnPoint");
  spawn->transform()->SetPosition({0, 1.f, 0});
  crashtests::Ramp("Ramp", l.rampZ, l.rampLength, l.rampHeight);
  // Level 1: the lip is at 100 + 25 = 125, the launcher at 121 and the finish at 165 - 15 = 150,
  // between the ramp and the first crate row.
  const float lipZ = l.rampZ + l.rampLength;
  crashtests::TriggerBox("Launcher", {0, l.rampHeight, lipZ - 4.f}, {12, 6, 2})->AddComponent<V_Launcher>();
  Obstacles(l.obstaclesZ, l.obstaclePoints);
  if (l.finishZone) crashtests::TriggerBox("Finish", {0, 15, l.obstaclesZ - 15.f}, {40, 30, 2})->AddComponent<V_Finisher>();

  GameObject* game = GameObject::Create("V_GameManager");
  auto* manager = game->AddComponent<V_GameManager>();
  manager->sceneUnlockedAsDefault = l.openFromStart;
  manager->spawnPoint = spawn->transform();
  manager->playerCamera = FollowCamera(spawn->transform()->position());
  MakeMenus(manager);
}

}  // namespace

void Register() {
  RegisterAssets();
  // The callback keeps a reference into kLevelData, which lives as long as the program; a local
  // copy of the row would be gone by the time the level loads.
  for (const Level& l : kLevelData) {
    engine::SceneManager::Register(l.name, [&l](engine::Scene&) { BuildLevel(l); });
  }
}

}  // namespace scenes::vortelk
