// Each crash test played end to end from its scene: start button, full throttle, impact, end panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "engine/media/Camera.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/crashtests/glasscrashtest/glassWallGameController.h"
#include "game/crashtests/headoncar/HeadOnCarCrashTestGameController.h"
#include "game/crashtests/secondcrashtest/ManyWallsCTGameController.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/crashtests/wallcrashtest/CrashTestGameController.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/vehicle/camera/CameraFollow.h"
#include "game/vehicle/dummy/Character.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// What differs between the tests once the panel is up: where the best result is stored, how stars
// are stepped, and the text and analytics event expected.
struct Play {
  const char* scene;
  const char* bestKey;
  // Chooses the getter for bestKey: GetInt when true, otherwise GetFloat followed by Whole.
  bool intBest;
  int starStep;
  // The figure after the slash on the panel. It is not derived from starStep: three steps of 70
  // make 210, yet WallCrashTest shows 200, and three steps of 4 make 12 where ManyWallsCrashTest
  // shows 13.
  int maxShown;
  const char* unit;
  const char* analyticsFinished;
};

// The event names do not always repeat the scene name: GlassWallCrashTest sends
// "GlassWallsCrashTest FINISHED" and HeadOnCrashTest sends "HeadOnWallCrashTest FINISHED". Copy
// them exactly, since the test looks for the whole string.
const Play kPlays[] = {
    {"WallCrashTest", "CrashTestWallMaxSpeed", true, 70, 200, "km/h", "WallCrashTest FINISHED"},
    {"ManyWallsCrashTest", "WallsCrashed", true, 4, 13, "walls", "ManyWallsCrashTest FINISHED"},
    {"GlassWallCrashTest", "JumpSpeed", false, 50, 150, "km/h", "GlassWallsCrashTest FINISHED"},
    {"HeadOnCarCrashTest", "HeadOnCarCrashSpeed", false, 50, 150, "km/h", "HeadOnCarCrashTest FINISHED"},
    {"RampCrashTest", "RampImpactSpeed", false, 70, 210, "km/h", "RampCrashTest FINISHED"},
    {"SideImpactCrashTest", "SideImpactSpeed", false, 70, 210, "km/h", "SideImpactCrashTest FINISHED"},
    {"HeadOnCrashTest", "HeadOnCrashSpeed", false, 70, 210, "km/h", "HeadOnWallCrashTest FINISHED"},
    {"SideImpact2CarsCrashTest", "SideImpact2CarsCrashSpeed", false, 70, 210, "km/h",
     "SideImpact2CarsCrashTest FINISHED"},
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.scene; }

// The run's result as the test measured it: speed in km/h, or walls for the many-walls test.
float MeasuredResult(const std::string& scene) {
  if (scene == "WallCrashTest") return CrashTestGameController::Instance->speed;
  if (scene == "ManyWallsCrashTest") return static_cast<float>(ManyWallsCTGameController::Instance->CrashedWallsCount);
  if (scene == "GlassWallCrashTest") return glassWallGameController::Instance->jumpSpeed;
  if (scene == "HeadOnCarCrashTest") return HeadOnCarCrashTestGameController::Instance->crashSpeed();
  if (scene == "RampCrashTest") return RampCrashTestGameController::Instance->jumpSpeed;
  if (scene == "SideImpactCrashTest") return SideImpactGameController::Instance->jumpSpeed;
  if (scene == "HeadOnCrashTest") return HeadOnWallCrashTestGameController::Instance->jumpSpeed;
  // Any name not matched above ends here, so a new scene needs its own line or it will read this
  // controller.
  return SideImpact2CarsGameController::Instance->jumpSpeed;
}

// Never fails by itself: a missing object or Text gives "<missing path>", so the comparison that
// follows fails and names the path.
std::string TextAt(const char* path) {
  GameObject* g = GameObject::Find(path);
  auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
  return t ? t->text() : std::string("<missing ") + path + ">";
}

// Counts EndStar0 to EndStar2 by sprite name. A star that is not found counts as not full, so a
// missing one shows up as a wrong total.
int FullEndStars() {
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    GameObject* g = GameObject::Find("Canvas/EndPanel/EndStar" + std::to_string(i));
    if (g && g->GetComponent<engine::Image>()->spriteName() == "StarFull") ++n;
  }
  return n;
}

// The camera drawn last, which covers the others: the view the player sees.
std::string TopCamera() {
  auto cams = engine::Camera::allCameras();
  return cams.empty() ? "<none>" : cams.back()->gameObject()->name();
}

// An active panel is not enough: the result text must also begin with "result: ", so the run goes
// on until the text has been filled in. rfind with position 0 matches only at the start of the
// string.
bool EndPanelShown() {
  GameObject* g = GameObject::Find("Canvas/EndPanel");
  return g && g->activeInHierarchy() && GameObject::Find("Canvas/EndPanel/Result") &&
         TextAt("Canvas/EndPanel/Result").rfind("result: ", 0) == 0;
}

class CrashTestPlays : public engine::test::EngineTest, public ::testing::WithParamInterface<Play> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
    // Clears the events of earlier tests, which could otherwise satisfy the search for the
    // FINISHED event.
    engine::EngineAnalytics::ResetForTests();
  }
  // Loads the scene and presses start once its screen stands.
  void StartRun(const char* scene) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the callers go on
    // to their own checks.
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
    Frames(30);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
    ASSERT_TRUE(engine::UiTest::Click("Canvas/StartScreen/StartButton"));
  }
};

TEST_P(CrashTestPlays, ReachesTheTargetAndRatesTheImpactOnTheEndPanel) {
  const Play& p = GetParam();
  StartRun(p.scene);
  Frames(60);
  EXPECT_EQ(TopCamera(), "CarCamera") << "the drive is seen from " << TopCamera();
  ASSERT_TRUE(engine::Loop::RunUntil(EndPanelShown, 120.f)) << "no end panel in " << p.scene;
  Frames(2);

  float result = MeasuredResult(p.scene);
  int whole = crashtests::Whole(result);
  // The wall test's panel rounds to the nearest whole number, with halves going to the even one in
  // the default rounding mode: 62.5 gives 62 and 63.5 gives 64. Only the shown result uses this;
  // the best below is still compared through Whole.
  if (std::string(p.scene) == "WallCrashTest") whole = static_cast<int>(std::nearbyint(result));
  EXPECT_GT(result, 0.f) << "the car never reached its target";
  int best = p.intBest ? engine::PlayerPrefs::GetInt(p.bestKey) : crashtests::Whole(engine::PlayerPrefs::GetFloat(p.bestKey));
  // A fresh store: the run is the best.
  EXPECT_EQ(best, crashtests::Whole(result));
  // Number and unit are joined without a space. With 5 walls crashed the panel must read "result:
  // 5/13walls" and, on the next line, "best: 5/13walls".
  std::string max = std::to_string(p.maxShown) + p.unit;
  EXPECT_EQ(TextAt("Canvas/EndPanel/Result"),
            "result: " + std::to_string(whole) + "/" + max + "\nbest: " + std::to_string(best) + "/" + max);
  // Stars are worked out from the whole number on the panel, not from the raw measurement, so the
  // rating agrees with what the player reads. The count also picks the word below, which has
  // entries for 0 to 3 stars.
  int stars = crashtests::StarsFor(static_cast<float>(whole), p.starStep);
  EXPECT_EQ(FullEndStars(), stars);
  const char* words[] = {"not successfull", "poor", "good", "excellent"};
  EXPECT_EQ(TextAt("Canvas/EndPanel/Rating"), words[stars]);
  // The store starts empty, so 1 means that the run was counted as completed once and not again
  // while the panel stood.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionLevelsCompleted"), 1);
  if (std::string(p.scene) != "ManyWallsCrashTest") {
    EXPECT_EQ(TextAt("Canvas/EndPanel/CrashSpeed"), "crash speed: " + std::to_string(whole) + "km/h");
  }
  auto names = engine::EngineAnalytics::Sent();
  EXPECT_NE(std::find(names.begin(), names.end(), p.analyticsFinished), names.end());
  // A run that slowed time for its impact must be back at normal speed by the time the panel
  // stands.
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  // Where the car meets a "wall" the dummy has been thrown out: free of the car and shown.
  std::string scene = p.scene;
  // ManyWallsCrashTest and GlassWallCrashTest are left out here, though CrashTestEndViews expects
  // a thrown dummy in both at the end panel.
  if (scene != "ManyWallsCrashTest" && scene != "GlassWallCrashTest" && scene != "HeadOnCarCrashTest") {
    GameObject* ragdoll = GameObject::Find("EjectManeken");
    ASSERT_NE(ragdoll, nullptr) << "the dummy is still in the car";
    EXPECT_TRUE(ragdoll->activeInHierarchy());
    // No parent means the dummy has left the car's hierarchy and no longer moves with it.
    EXPECT_EQ(ragdoll->transform()->parent(), nullptr);
  }
}

// The car's own throw switches the car camera off before the wall test's impact step runs: the step
// still finds it, and the end camera, now the view, looks at the thrown dummy.
TEST_F(CrashTestPlays, WallTestEndCameraLooksAtTheThrownDummy) {
  StartRun("WallCrashTest");
  ASSERT_TRUE(engine::Loop::RunUntil([] { return CrashTestLevel::Current() == CrashTestPhase::CameraSlide; }, 60.f));
  // Gives the end camera a few frames in the new phase before its direction is measured.
  Frames(20);
  EXPECT_EQ(TopCamera(), "EndCamera");
  GameObject* ragdoll = GameObject::Find("EjectManeken");
  ASSERT_NE(ragdoll, nullptr);
  Character* dummy = ragdoll->GetComponent<Character>();
  ASSERT_TRUE(dummy && dummy->hips);
  auto* follow = GameObject::Find("EndCamera")->GetComponent<CameraFollow>();
  ASSERT_EQ(follow->target.get(), dummy->hips->transform());
  engine::Transform* cam = follow->transform();
  // Both vectors have length 1, so their dot product is the cosine of the angle between them.
  // Above 0.99 means that the hips lie within about 8 degrees of the view's centre line.
  engine::Vector3 toDummy = (dummy->hips->transform()->position() - cam->position()).normalized();
  EXPECT_GT(engine::Vector3::Dot(cam->forward(), toDummy), 0.99f);
}

INSTANTIATE_TEST_SUITE_P(EightTests, CrashTestPlays, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<Play>& i) { return std::string(i.param.scene); });

}  // namespace

namespace {

// What the end camera shows when the panel opens: the wreck, and the thrown dummy where the test throws it,
// both inside the view and large enough to see what happened to them.
struct EndView {
  const char* scene;
  bool dummyThrown;
};

// Where a body's colliders fall in a camera's viewport.
struct OnScreen {
  // The box starts inside out so that the first corner sets both ends. If no corner is ever added,
  // inside() still returns true, but size() is about -2e9, so the size check is the one that
  // catches an empty body.
  engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  bool behind = false;
  float size() const { return std::max(hi.x - lo.x, hi.y - lo.y); }
  // With a margin of 0.05 the box may reach from -0.05 to 1.05 on each axis. One corner flagged as
  // behind is enough to fail it.
  bool inside(float margin) const {
    return !behind && lo.x >= -margin && lo.y >= -margin && hi.x <= 1 + margin && hi.y <= 1 + margin;
  }
};

void Add(OnScreen& s, const engine::Camera& cam, engine::Vector3 corner) {
  engine::Vector3 v = cam.WorldToViewportPoint(corner);
  // A corner at or before the near plane has no meaningful place on the screen, so it is flagged
  // as well as added to the box.
  if (v.z <= cam.nearClipPlane) s.behind = true;
  s.lo = {std::min(s.lo.x, v.x), std::min(s.lo.y, v.y)};
  s.hi = {std::max(s.hi.x, v.x), std::max(s.hi.y, v.y)};
}

// The low three bits of k choose min or max for x, y and z, so 0 to 7 visit all eight corners. For
// example, k = 5 (binary 101) gives max x, min y, max z.
engine::Vector3 Corner(const engine::Bounds& b, int k) {
  return {k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y, k & 4 ? b.max().z : b.min().z};
}

// The wreck by its solid colliders, the dummy by the body the player sees.
OnScreen ProjectColliders(const engine::Camera& cam, GameObject* body) {
  OnScreen s;
  for (engine::Collider* c : body->GetComponentsInChildren<engine::Collider>()) {
    // Triggers are volumes without solid contact and may be larger than the body, which would
    // swell its box.
    if (c->isTrigger()) continue;
    for (int k = 0; k < 8; ++k) Add(s, cam, Corner(c->bounds(), k));
  }
  return s;
}

OnScreen ProjectMeshes(const engine::Camera& cam, GameObject* body) {
  OnScreen s;
  for (engine::MeshFilter* f : body->GetComponentsInChildren<engine::MeshFilter>()) {
    if (!f->sharedMesh) continue;
    // Mesh bounds are in the mesh's own space, so each corner goes through the transform first.
    // Collider bounds above are passed on as they are, already in world space.
    for (int k = 0; k < 8; ++k) Add(s, cam, f->transform()->TransformPoint(Corner(f->sharedMesh->bounds(), k)));
  }
  return s;
}

void PrintTo(const EndView& v, std::ostream* os) { *os << v.scene; }

class CrashTestEndViews : public engine::test::EngineTest, public ::testing::WithParamInterface<EndView> {};

TEST_P(CrashTestEndViews, TheWreckAndTheDummyFillTheEndViewWhenThePanelOpens) {
  // Sizes are the larger side of each one's box on screen, as fractions of the view.
  constexpr float kWreckSize = 0.2f, kDummySize = 0.06f, kMargin = 0.05f;
  // This fixture has no SetUp of its own, so the scenes are registered here, once before the seeds
  // are tried.
  scenes::RegisterAll();
  const EndView& v = GetParam();
  // The scene is loaded and played again for each seed, so the framing must hold for several
  // random outcomes. The seed is set before LoadScene so that random draws made while loading are
  // covered too.
  for (std::uint32_t seed : {12345u, 1u, 7u}) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  engine::Random::InitState(seed);
  ASSERT_TRUE(engine::SceneManager::LoadScene(v.scene));
  Frames(30);
  ASSERT_TRUE(engine::UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return CrashTestLevel::Current() == CrashTestPhase::EndPanel; }, 120.f));
  // The last camera is the one drawn on top. It is fetched anew in each pass, after the load,
  // because it belongs to the run just played.
  const engine::Camera& view = *engine::Camera::allCameras().back();
  CarPhysicsController* car = CarContainer::Instance->HeldCar();
  GameObject* ragdoll = GameObject::Find("EjectManeken");
  const bool thrown = ragdoll && ragdoll->activeInHierarchy() && ragdoll->transform()->parent() == nullptr;
  // Ends the test on a mismatch, remaining seeds included, since the size checks depend on knowing
  // whether there is a dummy to look for.
  ASSERT_EQ(thrown, v.dummyThrown);

  OnScreen wreck = ProjectColliders(view, car->gameObject());
  EXPECT_TRUE(wreck.inside(kMargin)) << "the wreck is out of view: " << wreck.lo.x << "," << wreck.lo.y << " .. "
                                     << wreck.hi.x << "," << wreck.hi.y;
  EXPECT_GT(wreck.size(), kWreckSize) << "the wreck is a speck";
  if (thrown) {
    // Measured by meshes rather than colliders, and against the smaller limit of 0.06, as a body
    // takes up far less of the view than a car.
    OnScreen dummy = ProjectMeshes(view, ragdoll);
    EXPECT_TRUE(dummy.inside(kMargin)) << "the dummy is out of view: " << dummy.lo.x << "," << dummy.lo.y << " .. "
                                       << dummy.hi.x << "," << dummy.hi.y;
    EXPECT_GT(dummy.size(), kDummySize) << "the dummy is a speck";
  }
  }
}

// HeadOnCarCrashTest is the one row that expects no thrown dummy, so only its wreck is measured.
INSTANTIATE_TEST_SUITE_P(EightTests, CrashTestEndViews,
                         ::testing::Values(EndView{"WallCrashTest", true}, EndView{"ManyWallsCrashTest", true},
                                           EndView{"GlassWallCrashTest", true}, EndView{"HeadOnCarCrashTest", false},
                                           EndView{"RampCrashTest", true}, EndView{"SideImpactCrashTest", true},
                                           EndView{"HeadOnCrashTest", true},
                                           EndView{"SideImpact2CarsCrashTest", true}),
                         [](const ::testing::TestParamInfo<EndView>& i) { return std::string(i.param.scene); });

}  // namespace
