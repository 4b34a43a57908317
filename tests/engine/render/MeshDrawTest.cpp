/*
 * Renders small scenes of meshes and box colliders into a window on a virtual display and judges
 * them by the centre pixel read back. The fixture starts the display before it opens the window,
 * then puts a camera on the Z axis at -5, so an object at the origin covers that pixel. Colours
 * come back packed as RGBA with red in the top byte.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "tests/support/EngineTest.h"

namespace engine::render {
namespace {

constexpr int kW = 320, kH = 240;
constexpr std::uint32_t kBackground = 0x000000ffu;

class MeshDraw : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    ASSERT_TRUE(display_.Start(kW, kH, &why)) << why;
    ASSERT_TRUE(window_.Open("test", kW, kH, false, &why)) << why;
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition(Vector3(0, 0, -5));
    cam->backgroundColor = Color::black();
  }
  // A 2 x 2 square facing the camera, in the colour given.
  static MeshRenderer* Square(Color colour, std::vector<int> triangles = {0, 1, 2, 0, 2, 3}) {
    GameObject* g = GameObject::Create("Square");
    auto mesh = std::make_shared<Mesh>("Square");
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // The normals point along -Z, toward the camera at z = -5, so the lighting counts the square
    // as facing the viewer.
    mesh->normals.assign(4, Vector3(0, 0, -1));
    mesh->triangles = std::move(triangles);
    g->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = g->AddComponent<MeshRenderer>();
    using Mat = typename decltype(r->sharedMaterials)::value_type::element_type;
    auto m = std::make_shared<Mat>();
    m->SetColor(colour);
    r->SetSharedMaterial(m);
    return r;
  }
  // Runs one engine frame between pumping and drawing, so objects the test has just created have
  // been through an update before they are drawn.
  Pixels Frame() {
    window_.PumpEvents();
    Frames(1);
    window_.Draw();
    return window_.ReadPixels();
  }
  // Members are destroyed in reverse order, so the window closes while its display is still
  // running. Keep this order.
  VirtualDisplay display_;
  Window window_;
};

TEST_F(MeshDraw, MeshShowsInItsMaterialColourLitByTheSun) {
  Square(Color::red());
  std::uint32_t centre = Frame().At(kW / 2, kH / 2);
  int r = static_cast<int>(centre >> 24), g = static_cast<int>((centre >> 16) & 0xff);
  EXPECT_GT(r, 100);  // lit, at least the ambient share
  EXPECT_EQ(g, 0);
}

TEST_F(MeshDraw, HiddenOrBrokenMeshesDrawNothing) {
  Square(Color::red())->visible = false;
  Square(Color::red(), {0, 1, 7});     // an index past the vertices
  Square(Color::red(), {0, 1, 2, 3});  // not whole triangles
  // Each of the three squares would cover the centre, so a single one slipping through changes
  // this pixel.
  EXPECT_EQ(Frame().At(kW / 2, kH / 2), kBackground);
}

TEST_F(MeshDraw, SolidBoxCollidersWithoutAMeshShowAsBoxes) {
  GameObject::Create("Wall")->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
  EXPECT_NE(Frame().At(kW / 2, kH / 2), kBackground);
}

}  // namespace
}  // namespace engine::render
