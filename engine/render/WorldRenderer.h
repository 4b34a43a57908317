#pragma once
// Draws the 3D world of the loaded scenes from every enabled camera (by depth) with one sun light,
// or from a default view when the scene has no camera. Meshes show in their material's colour, solid
// box colliders without a mesh as boxes; in a scene without any mesh yet, objects that do something
// show as placeholder boxes. Needs a current OpenGL context.
#include <array>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::render {

// Column-major, as OpenGL takes them.
using Matrix = std::array<float, 16>;

struct View {
  Matrix projection{};
  Matrix view{};
  int viewport[4] = {0, 0, 0, 0};  // x, y (from the bottom), width, height in pixels
  Color background;
};

// The view of a camera on a screen of the given size; a null camera gives the default view.
View ViewOf(const Camera* camera, int screenWidth, int screenHeight);
// Where a world point lands in the window (pixels from the bottom-left, z the view distance), as the
// camera's own WorldToScreenPoint would put it.
Vector3 Project(const View& v, const Vector3& world);

// The sun: the direction light comes from (towards the light), and the share of ambient light.
inline const Vector3 kSunDirection = Vector3(0.35f, 0.85f, -0.4f).normalized();
inline constexpr float kAmbient = 0.38f;
// A colour lit by the sun on a surface with the given world normal.
Color Lit(Color base, const Vector3& normal);

void DrawWorld(int screenWidth, int screenHeight);

}  // namespace engine::render
