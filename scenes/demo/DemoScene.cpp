/*
 * Registers a scene made of a spinning cube and a tagged ground object. The cube's component does
 * the work: Start updates the stored launch count and starts a routine that logs once a second,
 * while Update turns the cube each frame.
 */
#include "scenes/demo/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace scenes::demo {
namespace {

// Counts the launches of the demo in the store and spins a cube, reporting once a second.
class DemoSpinner : public engine::Component {
 public:
  float degreesPerSecond = 90.f;

  void Start() override {
    // A missing key reads as 0, so the first launch logs 1.
    int launches = engine::PlayerPrefs::GetInt("DemoLaunches", 0) + 1;
    engine::PlayerPrefs::SetInt("DemoLaunches", launches);
    engine::PlayerPrefs::Save();
    engine::Debug::Log("[DemoSpinner] launch " + std::to_string(launches));
    StartCoroutine("Report", Report());
  }

  // Scaled by the frame time to keep the speed independent of the frame rate: at 90 degrees per
  // second a frame of 0.02 s turns the cube by 1.8 degrees.
  void Update() override { transform()->Rotate(engine::Vector3(0, degreesPerSecond * engine::Time::deltaTime(), 0)); }

 private:
  engine::Routine Report() {
    for (int second = 1;; ++second) {
      // The wait comes first, so the first report is for second 1. The number logged counts
      // finished waits and isn't read from a clock.
      co_await engine::WaitForSeconds{1.f};
      engine::Debug::Log("[DemoSpinner] t=" + std::to_string(second) + "s yaw=" +
                         std::to_string(static_cast<int>(transform()->eulerAngles().y)));
    }
  }
};

void Build(engine::Scene&) {
  auto* cube = engine::GameObject::Create("Cube");
  cube->transform()->SetPosition(engine::Vector3(0, 0.5f, 0));
  cube->AddComponent<DemoSpinner>();
  engine::GameObject::Create("Ground")->SetTag("Plane");
}

}  // namespace

void Register() { engine::SceneManager::Register(kSceneName, Build); }

}  // namespace scenes::demo
