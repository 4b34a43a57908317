/*
 * Builds the menu's shared buttons, price rows and pages on top of the app-flow kit, and
 * separately the 3D garage corner. SizedButton resizes a kit button, and ArrowButton and Page are
 * in turn made from it. The helpers keep no state: each returns the object or text that the caller
 * goes on to fill or show.
 */
#include "scenes/menu/MenuParts.h"

#include <utility>
#include <vector>

#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/arenashop/CameraRotate.h"
#include "game/garage/arenashop/CarSelector.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using scenes::appflow::MenuButton;
using scenes::appflow::MenuLabel;
using scenes::appflow::MenuPanel;

namespace scenes::menu {

namespace {
constexpr float kStandSize = 5.f;
const engine::Vector3 kCameraAt{0.f, 2.8f, -9.5f};
const engine::Color kGarageBackground{0.16f, 0.17f, 0.2f, 1.f};
const std::vector<engine::Color> kStandColours{
    {0.78f, 0.4f, 0.18f, 1.f}, {0.45f, 0.47f, 0.5f, 1.f}, {0.15f, 0.35f, 0.6f, 1.f}, {0.2f, 0.5f, 0.25f, 1.f}, {0.6f, 0.15f, 0.15f, 1.f}};
}  // namespace

GameObject* SizedButton(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                        const std::string& caption, std::function<void()> onClick, int fontSize) {
  GameObject* b = MenuButton(parent, name, at, caption, std::move(onClick));
  engine::RectOf(b)->SetSizeDelta(size);
  // The caption has a rectangle of its own, so it is given the button's size too; a button without
  // a "Text" child keeps just the new size.
  if (engine::Transform* t = b->transform()->Find("Text")) {
    engine::RectOf(t->gameObject())->SetSizeDelta(size);
    t->gameObject()->GetComponent<engine::Text>()->fontSize = fontSize;
  }
  return b;
}

GameObject* ArrowButton(GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& icon,
                        std::function<void()> onClick) {
  GameObject* b = SizedButton(parent, name, at, {110, 110}, "", std::move(onClick));
  // The icon takes the caption's place, so later code must not look for a "Text" child on an arrow
  // button.
  engine::Destroy(b->transform()->Find("Text")->gameObject());
  style::StyleButton(b, style::ButtonRole::Normal, icon);
  return b;
}

engine::Text* PriceLine(GameObject* parent, const std::string& caption, float width, int fontSize) {
  // Each text gets half the width and is shifted a quarter of it from the middle. At width 420
  // both are 210 wide, the caption at x -105 and the price at 105, so they meet without
  // overlapping.
  engine::Text* c = MenuLabel(parent, "Caption", {-width / 4.f, 0}, caption, fontSize);
  engine::RectOf(c->gameObject())->SetSizeDelta({width / 2.f, fontSize * 1.6f});
  engine::Text* p = MenuLabel(parent, "Price", {width / 4.f, 0}, "", fontSize);
  engine::RectOf(p->gameObject())->SetSizeDelta({width / 2.f, fontSize * 1.6f});
  return p;
}

GameObject* Page(GameObject* canvas, const std::string& name, const std::string& title) {
  GameObject* page = MenuPanel(canvas, name, {1920, 1080}, false);
  MenuLabel(page, "Title", {0, 440}, title, 56);
  // Back holds a Ref and tests it, so a click after the page is destroyed does nothing. It only
  // deactivates the page, so whatever was added to it is still there at the next opening.
  engine::Ref<GameObject> self(page);
  SizedButton(page, "Back", {-760, 460}, {300, 80}, "Back", [self] {
    if (self) self->SetActive(false);
  });
  return page;
}

engine::Transform* BuildGarageCorner() {
  GameObject* stand = GameObject::Create("Stand");
  stand->transform()->SetPosition({0.f, -0.6f, 0.f});
  stand->AddComponent<engine::MeshFilter>()->sharedMesh = cars::SubdividedBox({kStandSize, 0.2f, kStandSize}, 1);
  auto* floor = stand->AddComponent<engine::MeshRenderer>();
  floor->SetSharedMaterial(engine::Material::Create("Stand", "Standard"));
  // The stand's colour chooser: plain colours, kept under "CurrentColor".
  auto* skinner = stand->AddComponent<CarSkinner>();
  skinner->parts.push_back({floor, 0});
  auto* colours = stand->AddComponent<CarSelector>();
  colours->colors = kStandColours;
  colours->currentCarSkinner = skinner;
  GameObject* carRoot = GameObject::Create("GarageCarRoot", stand->transform());
  // The stand is at height -0.6 and the root 0.6 above it, so the car root ends up at world height
  // 0.
  carRoot->transform()->SetLocalPosition({0.f, 0.6f, 0.f});

  GameObject* cam = GameObject::Create("GarageCamera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition(kCameraAt);
  // The car root must already be in place here: both the aim and the orbit distance below are read
  // from its world position.
  cam->transform()->LookAt(carRoot->transform()->position());
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->backgroundColor = kGarageBackground;
  auto* orbit = cam->AddComponent<CameraRotate>();
  orbit->targetObject = carRoot->transform();
  // Derived from the camera's start, so moving kCameraAt changes it as well. With the root at the
  // origin it is the length of (0, 2.8, -9.5), about 9.9, which must stay between the limits 3 and
  // 12.
  orbit->averageDistance = (kCameraAt - carRoot->transform()->position()).magnitude();
  orbit->minDistance = 3.f;
  orbit->maxDistance = 12.f;
  return carRoot->transform();
}

}  // namespace scenes::menu
