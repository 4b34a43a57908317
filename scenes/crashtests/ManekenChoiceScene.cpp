// The dummy choice: the dummies on stands in a row along the depth axis and a camera that slides from one
// to the next; choosing one loads the scene after this one, the first crash test, with it in the car.
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/levelselectpanel/levelSelect.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/Dummies.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Vector3;

namespace scenes::crashtests {

namespace {
// Dummy i stands at z = 4 * i, so the third one is at z = 8.
constexpr float kStandGap = 4.f;
constexpr float kCameraSide = -4.f;  // the camera stands beside the row, looking across it
constexpr float kCameraHeight = 1.4f;
constexpr float kCameraSlideSpeed = 8.f;
const Vector3 kStandSize{1.4f, 0.5f, 1.4f};
const Vector3 kDummySize{0.5f, 1.7f, 0.35f};
}  // namespace

void BuildManekenChoice() {
  Ground();
  GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  // Created before the row and the canvas, because the loop below fills its list and the buttons
  // further down call its methods.
  auto* chooser = GameObject::Create("ManekenChoose")->AddComponent<ManekenChoose>();
  // The chooser's list is filled in the order of kDummies, so an index into Manekens is also the
  // index of that dummy's entry in kDummies. Keep both in step when adding or skipping a dummy.
  for (int i = 0; i < kDummyCount; ++i) {
    float z = kStandGap * static_cast<float>(i);
    // Positions are centres, so half the height is added to rest a thing on what is under it. The
    // stand's centre is at 0.25, which puts its top at 0.5, and the dummy's centre is at 0.5 +
    // 0.85 = 1.35.
    Block("Stand" + std::to_string(i), {0, kStandSize.y / 2, z}, kStandSize);
    GameObject* dummy = GameObject::Create(std::string("Dummy") + kDummies[i].name);
    dummy->transform()->SetPosition({0, kStandSize.y + kDummySize.y / 2, z});
    DummyBody(dummy, kDummies[i], kDummySize);
    chooser->Manekens.emplace_back(dummy->transform());
  }

  GameObject* cam = GameObject::Create("ChoiceCamera");
  cam->SetTag("MainCamera");
  // At z = 0 the camera faces the first dummy of the row, the one with index 0.
  cam->transform()->SetPositionAndRotation({kCameraSide, kCameraHeight, 0}, engine::Quaternion::Euler(8, 90, 0));
  cam->AddComponent<engine::Camera>();
  auto* slide = cam->AddComponent<CameraSlide>();
  slide->SlideSpeed = kCameraSlideSpeed;
  // The chooser gets the slide component itself, so the object with the camera is the one that
  // moves along the row.
  chooser->CS = slide;

  GameObject* canvas = LevelCanvasRoot();
  chooser->Canvas = canvas;
  style::Backdrop(canvas, {0, 440}, {760, 110});
  style::Style(AddLabel(canvas, "Title", {0, 440}, "choose your dummy"), style::TextRole::Title);
  style::StyleButton(AddButton(canvas, "Previous", {-700, -380}, chooser, [](ManekenChoose& c) { c.PreviousManeken(); }),
                     style::ButtonRole::Normal, "ArrowLeft");
  style::StyleButton(AddButton(canvas, "Next", {700, -380}, chooser, [](ManekenChoose& c) { c.NextManeken(); }),
                     style::ButtonRole::Normal, "ArrowRight");
  GameObject* choose = AddButton(canvas, "Choose", {0, -380}, chooser, [](ManekenChoose& c) { c.ChooseManeken(); });
  choose->GetComponent<engine::Button>()->caption = "Choose";
  style::StyleButton(choose, style::ButtonRole::Primary);
  // Made without a click target, since its handler is a component on the button itself and can be
  // added only once the button exists. OnClick binds the two at the end.
  GameObject* back = AddButton(canvas, "Back", {-850, 480}, nullptr);
  back->GetComponent<engine::Button>()->caption = "Back";
  style::StyleButton(back, style::ButtonRole::Normal, "ArrowLeft");
  auto* toGarage = back->AddComponent<Back2Garage>();
  OnClick(back->GetComponent<engine::Button>(), toGarage, [](Back2Garage& b) { b.LoadGarage(); });
}

}  // namespace scenes::crashtests
