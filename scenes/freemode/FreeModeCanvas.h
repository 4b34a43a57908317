#pragma once
// The free-mode canvas of a map: the driving HUD, the mission clock, progress and countdown, the mission
// start and result panels, the free-mode start panel and the map-coin progress.
#include <string>

class CarPhysicsController;
namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace scenes::freemode {

struct CanvasParts {
  engine::Button* startFreeMode = nullptr;  // the free-mode start panel's button
  engine::GameObject* guideBack = nullptr;  // the checkpoint guide's text box
  engine::Text* guideText = nullptr;
};

CanvasParts BuildCanvas(const std::string& map, CarPhysicsController* car);

}  // namespace scenes::freemode
