#pragma once
// The fall-cars race: builds the road from random obstacle pieces when the level opens, lays the
// computer cars' path along it, keeps the player's live place and ends the race with rewards by place.
// The player loses by falling off the road or when a computer car crosses the deciding finish line
// first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarAIController.h"
#include "engine/vehicle/secondpackage/AIPath.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class FallCarsRoadPeace;
class InGameGUI;

class FallCarsMapGenerator : public Common::Utils::ComponentSingleton<FallCarsMapGenerator> {
 public:
  static constexpr int kMiddlePieces = 3;
  static constexpr float kPieceSpacing = 200.f;  // along -x, start piece first
  static constexpr int kRacers = 4;

  std::vector<std::shared_ptr<const engine::Prefab>> prefabs;  // interchangeable middle pieces
  std::shared_ptr<const engine::Prefab> startPrefab;
  std::shared_ptr<const engine::Prefab> finishPrefab;
  std::vector<engine::Ref<FallCarsRoadPeace>> roads;
  engine::Ref<FallCarsRoadPeace> start;
  engine::Ref<FallCarsRoadPeace> finish;
  engine::Ref<engine::secondpackage::AIPath> aiPath;
  // The player's car first (added by the spawner), then the computer cars (added at GO).
  std::vector<engine::Ref<engine::Rigidbody>> players;
  engine::Ref<engine::Rigidbody> player;
  bool isGame = false;
  float timer = 0.f;
  engine::Ref<InGameGUI> gui;
  std::vector<float> distance;  // squared distances to the finish line, by car
  std::vector<int> placeRewards;  // shop coins by place, index 0 for place 1
  std::vector<int> placeGolds;    // shop crystals by place
  engine::Ref<engine::CarWaypointsContainer> RCCwps;
  engine::secondpackage::AIPath::WaypointData wd;
  int place = 1;

  // The player's car joins the race: first of the racers, marked as the player's.
  void AddPlayerCar(engine::Rigidbody* body);
  void StartGame();
  void Win();
  void Lose(bool isFall);
  void GeneratePath();
  void CheckPlace();

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "FallCarsMapGenerator"; }

 protected:
  void Init() override;

 private:
  FallCarsRoadPeace* Place(const std::shared_ptr<const engine::Prefab>& piece, float x, const char* what);
  // The reward of `table` at `index`, or 0 (logged) when the scene's table is too short.
  int RewardAt(const std::vector<int>& table, int index, const char* name) const;
};
