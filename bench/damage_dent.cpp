// Cost of one dent of a 20,000-vertex car mesh: the mesh alone, with a convex collider of the same mesh
// rebuilt, and the whole dent of the shared car (visible mesh, low-poly hull refitted in place, parts).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/health_damage/MeshDent.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"
#include "scenes/cars/DamageCar.h"

namespace {

constexpr int kSegments = 57;  // 6 × 58² = 20,184 vertices

const engine::Vector3 kSize{scenes::cars::kBodyWidth, scenes::cars::kBodyHeight, scenes::cars::kBodyLength};

void BM_DentMesh(benchmark::State& state) {
  auto mesh = scenes::cars::SubdividedBox(kSize, kSegments);
  const std::vector<engine::Vector3> original = mesh->vertices;
  DentSettings s;
  std::vector<int> moved;
  for (auto _ : state) {
    float d = DentVertices(mesh->vertices, original, {0, 0, 2.1f}, {0, 0, -0.4f}, s, &moved);
    mesh->RecalculateNormals(moved);
    mesh->RecalculateBounds();
    benchmark::DoNotOptimize(d);
  }
  state.counters["vertices_per_us"] = benchmark::Counter(
      static_cast<double>(mesh->vertexCount()) * static_cast<double>(state.iterations()) / 1e6,
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DentMesh)->Unit(benchmark::kMicrosecond);

void BM_DentMeshAndRefitCollider(benchmark::State& state) {
  engine::Loop::Reset();
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->AddComponent<engine::Rigidbody>()->SetMass(scenes::cars::kBodyMass);
  auto* col = car->AddComponent<engine::MeshCollider>();
  col->SetConvex(true);
  col->SetSharedMesh(scenes::cars::SubdividedBox(kSize, kSegments));
  engine::Loop::StepFrame(0.02f);
  auto mesh = col->sharedMesh();
  const std::vector<engine::Vector3> original = mesh->vertices;
  DentSettings s;
  for (auto _ : state) {
    float d = DentVertices(mesh->vertices, original, {0, 0, 2.1f}, {0, 0, -0.4f}, s);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    col->SetSharedMesh(mesh);
    engine::Loop::StepFrame(0.02f);  // the world rebuilds the shape in its step
    benchmark::DoNotOptimize(d);
  }
  state.counters["vertices_per_us"] = benchmark::Counter(
      static_cast<double>(mesh->vertexCount()) * static_cast<double>(state.iterations()) / 1e6,
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DentMeshAndRefitCollider)->Unit(benchmark::kMicrosecond);

// The game's own dent of the shared car: a 20,000-vertex body mesh and its 96-point collision hull.
void BM_DentCarWithLowPolyHull(benchmark::State& state) {
  engine::Loop::Reset();
  engine::GameObject* root = engine::GameObject::Create("Car");
  scenes::cars::CarOptions o;
  o.bodySegments = kSegments;
  o.withPlayerScript = false;
  scenes::cars::BuildCar(*root, o, [](engine::GameObject& car) { return car.AddComponent<engine::CarController>(); });
  root->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  engine::Loop::StepFrame(0.02f);
  auto* dent = root->GetComponent<VehicleDamageForRCC>();
  // Built on a live object, the component woke before its meshes were set: wake it again.
  dent->SetEnabled(false);
  dent->SetEnabled(true);
  const int vertices = dent->meshes.front()->mesh()->vertexCount();
  for (auto _ : state) {
    dent->DamageByParameters({0, 0, -0.4f}, 50.f, {0, 0, 2.1f});
    engine::Loop::StepFrame(0.02f);
  }
  state.counters["vertices_per_us"] = benchmark::Counter(
      static_cast<double>(vertices) * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
  engine::Loop::Reset();
}
BENCHMARK(BM_DentCarWithLowPolyHull)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
