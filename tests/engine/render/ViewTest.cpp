/*
 * Checks the view and projection matrices that drawing uses against the camera's own conversion
 * from world to screen. ViewOf turns a camera and a window size into a View, and Project maps a
 * world point through it to pixels and depth. Cameras that differ in field of view, rotation,
 * viewport and projection kind run through the same comparison. Further tests cover the clip
 * planes, the background, the view used without a camera, and the sun's lighting.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/media/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine::render {
namespace {

class ViewTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // WorldToScreenPoint gets no size as an argument, so the screen size is set here and the same
    // values are passed to ViewOf.
    Screen::SetSize(1280, 720);
  }
};

struct CameraCase {
  const char* name;
  float fov;
  bool ortho;
  Rect viewport;
  Vector3 position;
  Vector3 euler;
};

// Googletest finds this overload by name and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class ViewMatchesCamera : public ViewTest, public ::testing::WithParamInterface<CameraCase> {};

// What is drawn must land where the camera's own conversions say, or clicks on the world miss.
TEST_P(ViewMatchesCamera, ProjectionAgreesWithWorldToScreenPoint) {
  const CameraCase& c = GetParam();
  auto* g = GameObject::Create("Cam");
  g->transform()->SetPosition(c.position);
  g->transform()->SetRotation(Quaternion::Euler(c.euler));
  auto* cam = g->AddComponent<Camera>();
  cam->fieldOfView = c.fov;
  cam->orthographic = c.ortho;
  cam->rect = c.viewport;
  View v = ViewOf(cam, Screen::width(), Screen::height());
  const Vector3 points[] = {{0, 0, 0}, {2, 1, 5}, {-3, 0.5f, 12}, {1, -2, 30}};
  for (const Vector3& p : points) {
    Vector3 expected = cam->WorldToScreenPoint(p);
    // Points at or before the near plane are not drawn, and dividing by a depth near or below zero
    // gives no useful position, so they are skipped.
    if (expected.z <= cam->nearClipPlane) continue;
    Vector3 got = Project(v, p);
    EXPECT_NEAR(got.x, expected.x, 0.05f) << p.x << "," << p.y << "," << p.z;
    EXPECT_NEAR(got.y, expected.y, 0.05f) << p.x << "," << p.y << "," << p.z;
    // Depth has to agree as well as position, within a hundredth of a unit.
    EXPECT_NEAR(got.z, expected.z, 0.01f) << p.x << "," << p.y << "," << p.z;
  }
}

// The function at the end names each case after its camera. Googletest requires these names to be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cameras, ViewMatchesCamera,
    ::testing::Values(CameraCase{"Default", 60, false, {0, 0, 1, 1}, {0, 1, -10}, {0, 0, 0}},
                      CameraCase{"WideTurned", 90, false, {0, 0, 1, 1}, {4, 3, -8}, {15, -20, 0}},
                      CameraCase{"NarrowRolled", 25, false, {0, 0, 1, 1}, {0, 2, -20}, {5, 10, 30}},
                      CameraCase{"HalfViewport", 60, false, {0.5f, 0, 0.5f, 1}, {0, 1, -10}, {0, 5, 0}},
                      CameraCase{"Orthographic", 60, true, {0, 0, 1, 1}, {1, 2, -10}, {10, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ViewTest, ClipPlanesAndBackgroundComeFromTheCamera) {
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->farClipPlane = 50.f;
  cam->backgroundColor = Color(0.1f, 0.2f, 0.3f, 0);
  View v = ViewOf(cam, 1280, 720);
  // Depth in normalised device space: the far plane maps to 1.
  auto ndcZ = [&](float distance) {
    float ez = -distance;  // eye space looks down -Z
    // The matrix is stored by columns, so elements 10 and 14 give clip z and 11 and 15 give clip w
    // for a point on the view axis. Dividing by w gives the depth.
    float cz = v.projection[10] * ez + v.projection[14];
    float cw = v.projection[11] * ez + v.projection[15];
    return cz / cw;
  };
  EXPECT_NEAR(ndcZ(50.f), 1.f, 1e-4f);
  // The near plane maps to -1, not 0: this is OpenGL's depth range.
  EXPECT_NEAR(ndcZ(cam->nearClipPlane), -1.f, 1e-4f);
  EXPECT_FLOAT_EQ(v.background.b, 0.3f);
  EXPECT_FLOAT_EQ(v.background.a, 1.f);  // the window is opaque whatever the camera's alpha
}

TEST_F(ViewTest, SceneWithoutCameraIsSeenFromTheDefaultView) {
  // A null camera is a valid argument. The default view looks at a point half a unit above the
  // origin, which lands at the window's centre, 640 by 360.
  View v = ViewOf(nullptr, 1280, 720);
  Vector3 origin = Project(v, Vector3(0, 0.5f, 0));
  EXPECT_NEAR(origin.x, 640.f, 0.5f);
  EXPECT_NEAR(origin.y, 360.f, 0.5f);
  EXPECT_GT(origin.z, 0.f);
}

TEST(Lighting, FacesTowardTheSunAreBrighterAndAlphaIsKept) {
  Color base(1, 0.5f, 0.2f, 0.6f);
  Color lit = Lit(base, kSunDirection);
  Color away = Lit(base, -kSunDirection);
  // The base red is 1, so the lit red equals the light factor itself: full toward the sun, and the
  // ambient share on the side facing away.
  EXPECT_NEAR(lit.r, 1.f, 1e-5f);
  EXPECT_NEAR(away.r, kAmbient, 1e-5f);
  EXPECT_FLOAT_EQ(away.a, 0.6f);
}

}  // namespace
}  // namespace engine::render
