// Until the career and map pages come: the list of crash tests, maps and trials (with each crash
// test's stars and the volume sliders), opened over the garage by its "Career" button.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/crashtests/levelselectpanel/levelSelect.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {
const std::vector<std::string> kCrashTests{"WallCrashTest",      "ManyWallsCrashTest", "GlassWallCrashTest",
                                           "HeadOnCarCrashTest", "RampCrashTest",      "SideImpactCrashTest",
                                           "HeadOnCrashTest",    "SideImpact2CarsCrashTest"};
}  // namespace

void BuildCareerList(GarageUi& ui) {
  appflow::GarageStandInList(kSceneName, kCrashTests);
  GameObject* career = nullptr;
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root != ui.canvas && root->name() == "Canvas") career = root;
  }
  if (!career) return;
  career->SetName("Career");
  career->GetComponent<engine::Canvas>()->SetSortingOrder(10);
  if (GameObject* title = GameObject::Find("Career/Title")) {
    if (auto* t = title->GetComponent<engine::Text>()) t->SetText("Career: crash tests, maps and trials");
  }
  for (const std::string& test : kCrashTests) {
    GameObject* button = GameObject::Find("Career/" + test);
    if (!button) continue;
    const int stars = crashtests::LevelStars(crashtests::LevelIdOfScene(test));
    engine::Text* label = Label(career, test + "Stars", engine::RectOf(button)->anchoredPosition() + engine::Vector2{330, 0},
                                "stars " + std::to_string(stars) + "/3", 200);
    label->color = style::kStar;
  }
  // The list takes the whole screen: the garage's own canvas steps aside while it is open.
  engine::Ref<GameObject> careerRef = career, garageRef = ui.canvas;
  Button(career, "Close", {-820, 470}, "Close", [careerRef, garageRef] {
    if (careerRef) careerRef->SetActive(false);
    if (garageRef) garageRef->SetActive(true);
  }, {220, 80});
  Button(ui.canvas, "Career", {-760, -330}, "Career", [careerRef, garageRef] {
    if (careerRef) careerRef->SetActive(true);
    if (garageRef) garageRef->SetActive(false);
  }, {300, 80}, true);
  career->SetActive(false);
}

}  // namespace scenes::garage
