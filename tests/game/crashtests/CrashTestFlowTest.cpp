// The tests' own steps on small fixtures: the wall test's end statistics, the impact triggers, the
// end cameras and the target car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/new2/HeadOnWallPreImpactTrigger.h"
#include "game/crashtests/secondcrashtest/ManyWallsCTGameController.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/GameEndPanel.h"
#include "game/vehicle/camera/CameraFollow.h"
#include "game/crashtests/wallcrashtest/CrashTestGameController.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The caption is set beforehand because the controllers append their figures to the text they
// find: "speed: " becomes "speed: 151km/h".
engine::Text* Label(const std::string& name, const std::string& caption) {
  auto* t = engine::CreateUiObject(name)->AddComponent<engine::Text>();
  t->SetText(caption);
  return t;
}

// The panel has its two text fields but no star images, so the controllers must cope with an empty
// list. Tests can ignore the returned pointer, since the panel is also reached through
// GameEndPanel::Current().
GameEndPanel* Panel() {
  GameObject* g = engine::CreateUiObject("EndPanel");
  auto* p = g->AddComponent<GameEndPanel>();
  p->StarsResultText = Label("Rating", "");
  p->CurrAndBestResultText = Label("Result", "");
  return p;
}

class WallTestStats : public engine::test::EngineTest {};

TEST_F(WallTestStats, BestIsCutWhileTheResultLineIsRoundedAndOnlyTheFirstEndCounts) {
  Panel();
  GameObject* g = GameObject::Create("GameController");
  auto* gc = g->AddComponent<CrashTestGameController>();
  auto* ui = g->AddComponent<CrashTestUIController>();
  ui->CrashSpeedString = Label("Speed", "speed: ");
  ui->CarDeformString = Label("Deform", "deformation: ");
  ui->ChanceToSurviveString = Label("Survive", "survival: ");
  // With 150.7 the two ways of making a whole number differ: the stored best is cut to 150, while
  // the result line and the speed label round to 151. The best line prints the stored number and
  // so shows 150.
  gc->speed = 150.7f;
  gc->ImpactStats(0.f);
  // If this second call counted, the captions would carry their figures twice and the session
  // counter would read 2.
  gc->ImpactStats(0.f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CrashTestWallMaxSpeed"), 150);
  EXPECT_EQ(GameEndPanel::Current()->CurrAndBestResultText->text(), "result: 151/200km/h\nbest: 150/200km/h");
  EXPECT_EQ(ui->CrashSpeedString->text(), "speed: 151km/h");
  // Whole numbers here, appended once.
  const std::string& d = ui->CarDeformString->text();
  EXPECT_EQ(d.find('.'), std::string::npos) << d;
  EXPECT_EQ(d.rfind("deformation: ", 0), 0u);
  // The first percent sign must also be the last character. A second append would leave one
  // earlier in the text.
  EXPECT_EQ(d.find('%'), d.size() - 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionLevelsCompleted"), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// A scene named `name` with a ramp-test controller on a held car and an impact volume.
class ImpactTriggers : public engine::test::EngineTest {
 protected:
  // The scene name is a parameter because the trigger decides by it whether to call the
  // controller. The car has no gravity and stands at the origin, five units short of the trigger,
  // so the tests call OnTriggerEnter themselves and nothing depends on a real collision.
  void Build(const std::string& name) {
    engine::SceneManager::Register(name, [this](engine::Scene&) {
      Panel();
      GameObject* carGo = GameObject::Create("Car");
      auto* rb = carGo->AddComponent<engine::Rigidbody>();
      rb->SetUseGravity(false);
      carGo->AddComponent<engine::BoxCollider>();
      car = carGo->AddComponent<CarPhysicsController>();
      GameObject::Create("Holder")->AddComponent<CarContainer>()->currCarControllerV3 = car;
      controller = GameObject::Create("Controller")->AddComponent<SideImpactGameController>();
      controller->roundEndPanel = GameObject::Create("RoundEnd");
      GameObject* t = GameObject::Create("Impact");
      t->transform()->SetPosition({0, 0, 5});
      auto* box = t->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
      trigger = t->AddComponent<ImpactTrigger>();
    });
    engine::SceneManager::LoadScene(name);
    Frames(2);
  }
  CarPhysicsController* car = nullptr;
  SideImpactGameController* controller = nullptr;
  ImpactTrigger* trigger = nullptr;
};

TEST_F(ImpactTriggers, FiresOnceRecordsTheSpeedAndEndsSevenRealSecondsLater) {
  Build("SideImpactCrashTest");
  car->speed = 123.4f;
  trigger->OnTriggerEnter(nullptr);
  // The speed is changed before the second entry, so a trigger that fired again would replace
  // 123.4 with 200 in the controller and in the store. Passing null shows that the trigger does
  // not need to know what entered.
  car->speed = 200.f;
  trigger->OnTriggerEnter(nullptr);
  EXPECT_FLOAT_EQ(controller->jumpSpeed, 123.4f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SideImpactSpeed"), 123.4f);
  // Slow motion separates real time from game time. After 360 frames six real seconds have passed
  // and the panel is still off; after 430 it is about 7.2 real seconds but only 2.9 seconds of
  // game time, so the delay must run on real time.
  engine::Time::SetTimeScale(0.4f);
  Frames(60 * 6);
  EXPECT_FALSE(controller->roundEndPanel->activeSelf());
  Frames(70);
  EXPECT_TRUE(controller->roundEndPanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(car->canControl);
  EXPECT_EQ(GameEndPanel::Current()->CurrAndBestResultText->text(), "result: 123/210km/h\nbest: 123/210km/h");
}

TEST_F(ImpactTriggers, InAnotherSceneItCallsNoControllerButStillStopsTheCar) {
  Build("SomeOtherScene");
  car->speed = 90.f;
  trigger->OnTriggerEnter(nullptr);
  // Eight seconds are longer than the seven after which the side impact scene shows its panel, so
  // an end that was merely late would be caught here.
  Frames(60 * 8);
  EXPECT_EQ(controller->jumpSpeed, 0.f);
  EXPECT_FALSE(controller->roundEndPanel->activeSelf());
  EXPECT_FALSE(car->canControl);
  EXPECT_TRUE(log.Contains("triggered"));
}

class EndCameras : public engine::test::EngineTest {};

TEST_F(EndCameras, CamSlideMovesTheTargetBackAndArrivesWithinTolerance) {
  GameObject* cam = GameObject::Create("Cam");
  cam->transform()->SetPosition({3, 5, -40});
  auto* slide = cam->AddComponent<CamSlide>();
  slide->SlideSpeed = 30.f;
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({0, 1, 100});
  // StartSlide pulls the target back by 5 along z at once, from 100 to 95, before any frame has
  // run. The camera then stops another 5 short of the target, at about z 90.
  slide->StartSlide(target->transform());
  EXPECT_EQ(target->transform()->position(), (Vector3{0, 1, 95}));
  // The target creeps on a little every frame: exact equality would never come.
  bool arrived = false;
  for (int i = 0; i < 60 * 10 && !arrived; ++i) {
    Vector3 p = target->transform()->position();
    target->transform()->SetPosition({p.x, p.y, p.z + 0.001f});
    Frames(1);
    // Arrival has to be judged with a tolerance, and the position check below allows 0.06 for it.
    // Only z follows the target; x stays at the 3 the camera started with.
    arrived = slide->arrived();
  }
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(cam->transform()->position().z, target->transform()->position().z - 5.f, 0.06f);
  EXPECT_EQ(cam->transform()->position().x, 3.f);
  EXPECT_TRUE(log.Contains("gameEnd"));
}

// With a second body to frame, the end camera slides on to where, looking at its target, it has the second
// body well inside the view too, and stands on the lane's side of the target.
TEST_F(EndCameras, FramingSlideEndsWhereTheTargetAndTheSecondBodyAreBothInView) {
  struct Case {
    const char* layout;
    Vector3 target, second;
  } cases[] = {
      {"together", {0, 0.5f, 100}, {0, 1, 100}},
      {"the wreck behind the dummy", {0, 0.5f, 100}, {0, 1, 90}},
      {"the wreck ahead and aside", {3, 0.5f, 100}, {-5, 1, 106}},
      {"the dummy off to the left", {-14, 0.5f, 100}, {0, 1, 96}},
      {"the dummy far on the right", {18, 0.5f, 96}, {0, 1, 100}},
  };
  for (const auto& c : cases) {
    engine::Loop::Reset();
    GameObject* cam = GameObject::Create("Cam");
    cam->transform()->SetPosition({6, 3.5f, 60});
    cam->AddComponent<engine::Camera>();
    auto* slide = cam->AddComponent<CamSlide>();
    slide->SlideSpeed = 40.f;
    cam->AddComponent<CameraFollow>();
    GameObject* second = GameObject::Create("Wreck");
    second->transform()->SetPosition(c.second);
    // The second body is set before StartSlide, so it is known from the first moment of the slide.
    slide->framing.alsoFrame = second->transform();
    GameObject* target = GameObject::Create("Dummy");
    // The target starts 5 further along z to make up for the pull-back in StartSlide. For the
    // first layout it is placed at 105 and ends at 100, the position the checks use.
    target->transform()->SetPosition(c.target + Vector3{0, 0, 5});
    slide->StartSlide(target->transform());  // moves it back to where the case puts it
    // CameraFollow gets the same target as the slide, so the view checked below is one that looks
    // at that target.
    cam->GetComponent<CameraFollow>()->target = target->transform();
    for (int i = 0; i < 60 * 10 && !slide->arrived(); ++i) Frames(1);
    // A camera still on its way would make the checks below meaningless, so the test stops here if
    // it has not arrived within ten seconds.
    ASSERT_TRUE(slide->arrived()) << c.layout;
    const auto* view = cam->GetComponent<engine::Camera>();
    EXPECT_GT(view->WorldToViewportPoint(c.target).z, 6.9f) << c.layout << ": no nearer than the nearest";
    for (Vector3 p : {c.target, c.second}) {
      Vector3 v = view->WorldToViewportPoint(p);
      // The depth is tested as well as x and y, because a point behind the camera can still
      // project to coordinates inside the view. The limits 0.1 and 0.9 keep a tenth of the view
      // free on each side.
      EXPECT_GT(v.z, 1.f) << c.layout;
      EXPECT_TRUE(v.x > 0.1f && v.x < 0.9f && v.y > 0.1f && v.y < 0.9f) << c.layout << ": " << v.x << ", " << v.y;
    }
    // The sign of the product below covers both sides of the lane. For a target at x -14 it
    // requires camX to be at least -14, and for one at 18 at most 18. For a target at 0 the
    // product is 0 and sets no limit.
    const float camX = cam->transform()->position().x;
    // On the lane's side of the target, never further out than it, and inside a 40 m wide hall.
    EXPECT_LE((camX - c.target.x) * c.target.x, 0.f) << c.layout;
    EXPECT_LT(std::fabs(camX), 19.f) << c.layout;
  }
}

TEST_F(EndCameras, ManyWallsPanelIsFilledOnceThoughTheCameraStaysArrived) {
  Panel();
  GameObject* root = GameObject::Create("FractureRoot");
  // Two more pieces than the row of 13 has walls, so the count must be capped and not taken
  // straight from the number of children.
  for (int i = 0; i < 15; ++i) GameObject::Create("Broken", root->transform());
  auto* gc = GameObject::Create("GC")->AddComponent<ManyWallsCTGameController>();
  gc->FractureRoot = root->transform();
  gc->CrashSpeedString = Label("Speed", "speed: ");
  gc->crashSpeed = 77.9f;
  GameObject* cam = GameObject::Create("EndCam");
  auto* slide = cam->AddComponent<CameraSlide>();
  GameObject* end = GameObject::Create("End");
  // The end lies only 0.02 away, so the camera counts as arrived almost at once and stays so for
  // the remaining frames. Filling the panel on each of them would raise the session counter above
  // 1 and append the speed again.
  end->transform()->SetPosition({0, 0, 0.02f});
  slide->StartSlide(end->transform());
  Frames(5);
  EXPECT_EQ(gc->CrashedWallsCount, 13) << "more broken walls than the row has count as the row";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WallsCrashed"), 13);
  // This controller cuts the speed, 77.9 to 77, where the wall test's label rounds.
  EXPECT_EQ(gc->CrashSpeedString->text(), "speed: 77km/h");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionLevelsCompleted"), 1);
  EXPECT_EQ(GameEndPanel::Current()->StarsResultText->text(), "excellent");
}

TEST_F(EndCameras, TargetCarNamedByTheStoreCountsAsAWall) {
  // The name is stored before the first frame, in which the container picks its car by comparing
  // object names with it.
  engine::PlayerPrefs::SetString("carName", "Coupe");
  GameObject* holder = GameObject::Create("Targets");
  auto* fc = holder->AddComponent<finishCarContainer>();
  GameObject* other = nullptr;
  GameObject* coupe = nullptr;
  for (const char* n : {"Sedan", "Coupe"}) {
    GameObject* c = GameObject::Create(n, holder->transform());
    c->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    GameObject::Create("Door", c->transform());
    // The cars start off, so the active one must have been switched on by the container. The other
    // shows that a car that was not picked keeps its tag.
    c->SetActive(false);
    fc->cars.emplace_back(c);
    (std::string(n) == "Coupe" ? coupe : other) = c;
  }
  Frames(1);
  EXPECT_TRUE(coupe->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  EXPECT_EQ(coupe->tag(), "wall");
  // The tag has to reach the children too, here the door, as well as the car itself and the object
  // holding the cars.
  EXPECT_EQ(coupe->transform()->children()[0]->gameObject()->tag(), "wall");
  EXPECT_EQ(holder->tag(), "wall");
  EXPECT_EQ(other->tag(), "Untagged") << "switched-off models keep their tag";
  EXPECT_EQ(coupe->GetComponent<engine::Rigidbody>()->mass(), 10000.f);
}

}  // namespace

namespace {

// These checks go through the static ChosenCarName, which needs a loaded scene with a held car for
// its fallback.
class ChosenCar : public engine::test::EngineTest {};

// The targets copy the stored choice, else the held car; holding a car stores nothing.
TEST_F(ChosenCar, StoredChoiceWinsAndTheHeldCarsNameIsNeverStored) {
  engine::SceneManager::Register("Level", [](engine::Scene&) {
    GameObject* car = GameObject::Create("Sedan");
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* ctrl = car->AddComponent<CarPhysicsController>();
    GameObject::Create("CarContainer")->AddComponent<CarContainer>()->currCarControllerV3 = ctrl;
  });
  engine::SceneManager::LoadScene("Level");
  Frames(2);
  EXPECT_EQ(CarContainer::ChosenCarName(), "Sedan");
  // This is checked after the name has been asked for, so it also shows that falling back to the
  // held car writes nothing to the store.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("carName"));
  // The scene has no car called Coupe, yet the stored name is returned: it is not compared with
  // the objects present.
  engine::PlayerPrefs::SetString("carName", "Coupe");
  EXPECT_EQ(CarContainer::ChosenCarName(), "Coupe");
}

}  // namespace
