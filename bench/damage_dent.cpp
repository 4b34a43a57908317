// Cost of one dent of a 20,000-vertex car mesh, with and without the collider refit.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/health_damage/MeshDent.h"
#include "scenes/cars/DamageCar.h"

namespace {

constexpr int kSegments = 57;  // 6 × 58² = 20,184 vertices

const engine::Vector3 kSize{scenes::cars::kBodyWidth, scenes::cars::kBodyHeight, scenes::cars::kBodyLength};

void BM_DentMesh(benchmark::State& state) {
  auto mesh = scenes::cars::SubdividedBox(kSize, kSegments);
  const std::vector<engine::Vector3> original = mesh->vertices;
  DentSettings s;
  for (auto _ : state) {
    float d = DentVertices(mesh->vertices, original, {0, 0, 2.1f}, {0, 0, -0.4f}, s);
    mesh->RecalculateNormals();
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

}  // namespace

BENCHMARK_MAIN();
