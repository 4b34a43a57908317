#pragma once
// Builders shared by the crash-test scenes: track, walls, triggers, the player's car, cameras and
// the level canvas with its start screen, end panel, rate-us panel and level select.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class CarPhysicsController;
class CarTouchControl;
class MobileButtons;
class CameraFollow;
class CamSlide;

namespace engine {
class CarCamera;
}

namespace scenes::crashtests {

// The player's car and its twins are this model of the shared car; an empty name gives them its name.
inline constexpr const char* kCarModel = "";
inline constexpr const char* kCarModelName = "Sedan";
inline constexpr float kTrackWidth = 40.f;
inline constexpr float kTrackLength = 1400.f;
inline constexpr float kHallHeight = 10.f;

engine::GameObject* Ground();
engine::GameObject* Block(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                          const std::string& tag = "Untagged");
engine::GameObject* TriggerBox(const std::string& name, engine::Vector3 center, engine::Vector3 size);
// A ramp rising toward +z: its lower edge at `startZ`, `length` long, raising by `height`.
engine::GameObject* Ramp(const std::string& name, float startZ, float length, float height);
// The crash hall over an impact: a roof, side walls `halfWidth` either side of the lane and a back wall at
// `backZ`, open toward the run-up at `frontZ`. The thrown dummy hits them and drops near the wreck instead
// of flying off out of sight.
engine::GameObject* CrashHall(float frontZ, float backZ, float halfWidth = kTrackWidth / 2, float height = kHallHeight);
// A breakable wall; pieces gather under `piecesParent`.
engine::GameObject* BreakableWall(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                  engine::Transform* piecesParent, float threshold, bool sensor);

// A car of the shared model with its dummies; `player` cars stand kinematic until the start and hold full throttle.
CarPhysicsController* Car(const std::string& name, engine::Vector3 at, float yaw, bool player);

struct Cameras {
  engine::CarCamera* carCamera = nullptr;
  engine::GameObject* endCamera = nullptr;
  CamSlide* camSlide = nullptr;
  CameraFollow* follow = nullptr;
};
// The car camera on the player's car and, under it, an end camera behind the start line.
Cameras MakeCameras(CarPhysicsController* car);

// The persistent loader (its copy in a reloaded scene removes itself) and the car container.
void LoaderAndContainer(CarPhysicsController* car);

struct Sprites {
  std::shared_ptr<const engine::Sprite> emptyStar = engine::Sprite::Create("StarEmpty");
  std::shared_ptr<const engine::Sprite> fullStar = engine::Sprite::Create("StarFull");
};
const Sprites& StarSprites();

// Everything on the level canvas the tests name. Paths: "Canvas/StartScreen/StartButton",
// "Canvas/EndPanel/Result", "Canvas/EndPanel/Restart", "Canvas/PauseButton" ...
struct LevelCanvas {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* startScreen = nullptr;
  engine::Button* startButton = nullptr;
  engine::Text* startRecord = nullptr;
  std::vector<engine::Ref<engine::Image>> stars;
  engine::GameObject* dashboard = nullptr;
  engine::GameObject* controls = nullptr;
  MobileButtons* driving = nullptr;  // steering and brake, under the controls
  engine::GameObject* pauseBtn = nullptr;
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* rangeSlider = nullptr;
  engine::GameObject* missionBack = nullptr;
  engine::GameObject* endPanel = nullptr;
  std::vector<engine::Ref<engine::Image>> endStars;
  engine::Text* crashSpeed = nullptr;
  engine::Text* deformation = nullptr;
  engine::Text* survival = nullptr;
  engine::Button* restart = nullptr;
  engine::Button* garage = nullptr;
  engine::Button* menu = nullptr;
  engine::Button* nextTest = nullptr;
  engine::GameObject* rateUs = nullptr;
  engine::GameObject* levelSelect = nullptr;
};
LevelCanvas MakeLevelCanvas();
// A level's canvas "Canvas" (tagged "canvas", laid out for 1920x1080 and scaled to the screen) and the
// scene's event system.
engine::GameObject* LevelCanvasRoot();

engine::GameObject* AddButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                              std::function<void()> onClick);

// Binds a click to `target`: the handler goes when the target does and reaches it through a Ref.
template <class T, class F>
void OnClick(engine::Button* button, T* target, F act) {
  engine::Ref<T> ref(target);
  button->onClick.AddListener(target, [ref, act] {
    if (T* t = ref.get()) act(*t);
  });
}
// A button under `parent` whose click acts on `target` as OnClick binds it.
template <class T, class F>
engine::GameObject* AddButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at, T* target,
                              F act) {
  engine::GameObject* g = AddButton(parent, name, at, nullptr);
  OnClick(g->GetComponent<engine::Button>(), target, act);
  return g;
}
// An on-screen driving control that the `axis` (the arrow keys) in direction `sign` holds too.
CarTouchControl* Pedal(engine::GameObject* parent, const std::string& name, engine::Vector2 at, const char* axis,
                       float sign);
// The nitro button of the driving controls: it feeds `buttons`' nitro, and a gauge under it fills with
// the player car's nitro.
CarTouchControl* NitroPedal(engine::GameObject* parent, MobileButtons* buttons, engine::Vector2 at);
// An empty rect of `size` at `at` under `parent`, to hang a group of widgets on.
engine::GameObject* AddPanel(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 at = {0, 0});
// A line in the title style, 900 wide.
engine::Text* AddTitle(engine::GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& text);
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                       const std::string& text);


}  // namespace scenes::crashtests
