#include "scenes/race/RoadPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/challenges/ChallengeTriggers.h"
#include "game/modes/race/RoadPieces.h"
#include "game/modes/race/RotatingObstacles.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace scenes::race {

namespace {

constexpr float kHalf = kPieceLength / 2.f;
constexpr float kMarkerStep = 20.f;

GameObject* Part(GameObject& parent, const char* name, Vector3 at, Vector3 size, bool trigger = false) {
  GameObject* g = GameObject::Create(name, parent.transform());
  g->transform()->SetLocalPosition(at);
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return g;
}

// Road, path markers, finish line and fall-off zone: what every piece has.
FallCarsRoadPeace* Road(GameObject& root) {
  auto* piece = root.AddComponent<FallCarsRoadPeace>();
  GameObject* road = Part(root, "Road", {0, -0.5f, 0}, {kPieceLength, 1.f, kRoadWidth});
  piece->road = road->AddComponent<RoadPeaceFall>();
  piece->road->finish = Part(root, "FinishLine", {-kHalf + 2.f, 3.f, 0}, {2.f, 6.f, kRoadWidth + 2.f}, true)
                            ->AddComponent<FallCarsFinish>();
  GameObject* path = GameObject::Create("Path", root.transform());
  piece->pathContainer = path->transform();
  for (float x = kHalf - kMarkerStep / 2.f; x > -kHalf; x -= kMarkerStep) {
    GameObject::Create("Marker", path->transform())->transform()->SetLocalPosition({x, 0.5f, 0});
  }
  Part(root, "FallZone", {0, -14.f, 0}, {kPieceLength + 20.f, 6.f, 260.f}, true)->AddComponent<FallCarsDeathTrigger>();
  return piece;
}

// A kinematic body turning about a pivot, with its arm and head as children.
template <class Obstacle>
Obstacle* Spinner(GameObject& root, const char* name, Vector3 pivot, Quaternion phase) {
  GameObject* g = GameObject::Create(name, root.transform());
  g->transform()->SetLocalPosition(pivot);
  g->transform()->SetLocalRotation(phase);
  g->AddComponent<engine::Rigidbody>()->SetMass(5000.f);
  auto* o = g->AddComponent<Obstacle>();
  o->myRB = g->GetComponent<engine::Rigidbody>();
  return o;
}

// Hammers on gantries: each swings about the road's own direction, its head sweeping one side of the
// road, so a car keeping to the middle line gets through and one that strays is knocked off.
void Hammers(GameObject& root) {
  Road(root);
  const float xs[] = {55.f, 0.f, -55.f};
  for (int i = 0; i < 3; ++i) {
    const float side = i % 2 == 0 ? 2.5f : -2.5f;
    Part(root, "Gantry", {xs[i], 9.f, 0}, {1.f, 1.f, kRoadWidth + 4.f});
    auto* h = Spinner<HammerRotationSpeed>(root, "Hammer", {xs[i], 8.f, side}, Quaternion::Euler(120.f * i, 0, 0));
    Part(*h->gameObject(), "Arm", {0, -3.f, 0}, {0.6f, 6.f, 0.6f});
    Part(*h->gameObject(), "Head", {0, -6.5f, 0}, {3.f, 2.f, 2.4f});
  }
}

// Mills at the road's edges: their arms sweep the road's sides, leaving a lane in the middle.
void Mills(GameObject& root) {
  Road(root);
  const float xs[] = {60.f, 20.f, -20.f, -60.f};
  for (int i = 0; i < 4; ++i) {
    float side = i % 2 == 0 ? 1.f : -1.f;
    auto* m = Spinner<MillRotationSpeed>(root, "Mill", {xs[i], 1.f, side * kRoadWidth / 2.f}, Quaternion::Euler(0, 45.f * i, 0));
    Part(*m->gameObject(), "Hub", {0, 0, 0}, {1.f, 2.f, 1.f});
    Part(*m->gameObject(), "Arms", {0, 0, 0}, {10.f, 1.f, 0.5f});
  }
}

// Slow bars turning about posts at the road's edges: each closes half the road for a while.
void Sweepers(GameObject& root) {
  Road(root);
  const float xs[] = {50.f, 0.f, -50.f};
  for (int i = 0; i < 3; ++i) {
    const float side = i % 2 == 0 ? 1.f : -1.f;
    GameObject* g = GameObject::Create("Sweeper", root.transform());
    g->transform()->SetLocalPosition({xs[i], 1.f, side * kRoadWidth / 2.f});
    g->transform()->SetLocalRotation(Quaternion::Euler(0, 60.f * i, 0));
    g->AddComponent<MillRotationHoriz>();
    Part(*g, "Post", {0, 0, 0}, {1.f, 2.f, 1.f});
    Part(*g, "Bar", {0, 0, -side * 3.f}, {0.8f, 1.2f, 6.f});
  }
}

void Start(GameObject& root) {
  Road(root);
  root.AddComponent<FallCarsStart>();
  Part(root, "BackWall", {kHalf, 2.f, 0}, {1.f, 4.f, kRoadWidth});
}

// The end of the race: the finish trigger any car ends the race in, and a wall behind it.
void Finish(GameObject& root) {
  FallCarsRoadPeace* piece = Road(root);
  // The finish piece's line only marks the goal the places are measured to.
  piece->road->finish->transform()->SetLocalPosition({-kHalf / 2.f, 3.f, 0});
  Part(root, "WinTrigger", {-kHalf / 2.f, 3.f, 0}, {2.f, 6.f, kRoadWidth + 2.f}, true)->AddComponent<WinTrigger>();
  Part(root, "EndWall", {-kHalf + 1.f, 2.f, 0}, {1.f, 4.f, kRoadWidth});
}

}  // namespace

const std::vector<std::string>& MiddlePieces() {
  static const std::vector<std::string> pieces{"FallCars/Hammers", "FallCars/Mills", "FallCars/Sweepers"};
  return pieces;
}

void RegisterRoadPieces() {
  engine::Resources::RegisterPrefab(kStartPiece, Start);
  engine::Resources::RegisterPrefab(kFinishPiece, Finish);
  engine::Resources::RegisterPrefab(MiddlePieces()[0], Hammers);
  engine::Resources::RegisterPrefab(MiddlePieces()[1], Mills);
  engine::Resources::RegisterPrefab(MiddlePieces()[2], Sweepers);
}

}  // namespace scenes::race
