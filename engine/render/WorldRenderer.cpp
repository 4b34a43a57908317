/*
 * Draws the scene with fixed-function OpenGL, but does the object transforms and the sun lighting
 * on the CPU, so GL receives world-space vertices with finished colours. DrawWorld turns each
 * camera into a View through ViewOf, loads the View's two matrices and passes the culling mask to
 * DrawObjects. That tries a mesh, then a solid box, then a placeholder for each object, placing it
 * through a Frame and colouring it through Lit. Project runs the same View matrices by hand, so
 * its answers agree with the picture. Nothing is kept from one frame to the next.
 */
#include "engine/render/WorldRenderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/SolidBox.h"

namespace engine::render {
namespace {

// A scene without a camera is still seen: from behind and above the origin.
constexpr float kDefaultFov = 60.f, kDefaultNear = 0.3f, kDefaultFar = 1000.f;
const Vector3 kDefaultEye{0, 3.f, -7.f};
const Vector3 kDefaultTarget{0, 0.5f, 0};
const Color kDefaultBackground{0.19f, 0.3f, 0.47f, 1};

// Takes the vertical field of view. Dividing by 360 halves the angle and turns it into radians in
// one go: 60 degrees gives f = 1 / tan(30 degrees), about 1.732. The near plane lands on depth -1
// and the far plane on +1, so the two must differ, and aspect must not be zero.
Matrix Perspective(float fovDegrees, float aspect, float nearZ, float farZ) {
  float f = 1.f / std::tan(fovDegrees * 3.14159265f / 360.f);
  Matrix m{};
  m[0] = f / aspect;
  m[5] = f;
  m[10] = (farZ + nearZ) / (nearZ - farZ);
  // Clip w becomes -z, the distance in front of the eye; dividing by it is what makes far things
  // small.
  m[11] = -1.f;
  m[14] = 2.f * farZ * nearZ / (nearZ - farZ);
  return m;
}

// The half height fixes the vertical extent and aspect widens it: 5 with aspect 2 shows 10 units
// to either side. Clip w stays 1, so distance does not change an object's size.
Matrix Orthographic(float halfHeight, float aspect, float nearZ, float farZ) {
  Matrix m{};
  m[0] = 1.f / (halfHeight * aspect);
  m[5] = 1.f / halfHeight;
  m[10] = -2.f / (farZ - nearZ);
  m[14] = -(farZ + nearZ) / (farZ - nearZ);
  m[15] = 1.f;
  return m;
}

// Eye space looks down -Z; the engine's cameras look along their forward.
Matrix LookAlong(const Vector3& eye, const Vector3& right, const Vector3& up, const Vector3& forward) {
  // The rows are the eye's axes and the last column moves the eye to the origin. This inverts the
  // camera's placement only while the three axes are unit length and perpendicular.
  Matrix m{};
  const Vector3 rows[3] = {right, up, -forward};
  for (int r = 0; r < 3; ++r) {
    m[0 + r] = rows[r].x;
    m[4 + r] = rows[r].y;
    m[8 + r] = rows[r].z;
    m[12 + r] = -Vector3::Dot(rows[r], eye);
  }
  m[15] = 1.f;
  return m;
}

// Column-major: the element at row r and column c is m[4 * c + r].
std::array<float, 4> Mul(const Matrix& m, float x, float y, float z, float w) {
  std::array<float, 4> o{};
  for (int r = 0; r < 4; ++r) o[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r] * w;
  return o;
}

// An object's local-to-world map as its origin and the images of the three unit axes.
struct Frame {
  Vector3 origin, ex, ey, ez;
  // Four samples describe the whole map because it is affine, so Point can place any number of
  // vertices without asking the Transform again.
  explicit Frame(const Transform* t) {
    origin = t->TransformPoint(Vector3(0, 0, 0));
    ex = t->TransformPoint(Vector3(1, 0, 0)) - origin;
    ey = t->TransformPoint(Vector3(0, 1, 0)) - origin;
    ez = t->TransformPoint(Vector3(0, 0, 1)) - origin;
  }
  Vector3 Point(const Vector3& p) const { return origin + ex * p.x + ey * p.y + ez * p.z; }
  // Normals follow the inverse transpose, which for rotation and scale divides by the squared scale.
  Vector3 Normal(const Vector3& n) const {
    // An axis scaled to nothing contributes zero instead of dividing by zero. With x stretched by
    // 2, ex is (2, 0, 0) and its factor 1/4, so a normal (1, 1, 0) becomes (0.5, 1, 0) before
    // normalizing: it leans away from the stretched axis.
    auto inv = [](const Vector3& a) { float s = a.sqrMagnitude(); return s > 1e-12f ? 1.f / s : 0.f; };
    return (ex * (n.x * inv(ex)) + ey * (n.y * inv(ey)) + ez * (n.z * inv(ez))).normalized();
  }
};

// Takes center and size in the object's own space; the frame adds position, rotation and scale.
// Each face is lit once from its normal, so it has one flat colour.
void DrawBox(const Frame& f, const Vector3& center, const Vector3& size, Color color) {
  static const Vector3 kNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  Vector3 h = size * 0.5f;
  glBegin(GL_QUADS);
  for (const Vector3& n : kNormals) {
    // Two axes spanning the face.
    Vector3 a = std::abs(n.x) > 0 ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    Vector3 b = Vector3::Cross(n, a);
    Color c = Lit(color, f.Normal(n));
    glColor4f(c.r, c.g, c.b, c.a);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& k : corners) {
      // For size (2, 4, 6) h is (1, 2, 3); on the +x face a is y and b is z, so the first corner
      // is center + (1, -2, -3).
      Vector3 local = center + Vector3(n.x * h.x, n.y * h.y, n.z * h.z) +
                      Vector3(a.x * h.x * k[0], a.y * h.y * k[0], a.z * h.z * k[0]) +
                      Vector3(b.x * h.x * k[1], b.y * h.y * k[1], b.z * h.z * k[1]);
      Vector3 w = f.Point(local);
      glVertex3f(w.x, w.y, w.z);
    }
  }
  glEnd();
}

// A steady colour per object name, so placeholders keep their look from frame to frame.
Color PaletteColor(const std::string& name) {
  static const Color kPalette[] = {{0.86f, 0.42f, 0.2f, 1}, {0.3f, 0.6f, 0.86f, 1}, {0.55f, 0.75f, 0.3f, 1},
                                   {0.8f, 0.75f, 0.35f, 1}, {0.62f, 0.45f, 0.75f, 1}, {0.6f, 0.6f, 0.6f, 1}};
  // The hash picks one of the six entries, so different names can share a colour.
  size_t h = std::hash<std::string>{}(name);
  return kPalette[h % (sizeof kPalette / sizeof kPalette[0])];
}

bool IsUiOrViewObject(const GameObject* g) {
  return g->GetComponent<RectTransform>() || g->GetComponent<UIWidget>() || g->GetComponent<Canvas>() ||
         g->GetComponent<Camera>() || g->GetComponent<EventSystem>() || g->GetComponent<UICamera>();
}

// True means the object is dealt with, even if its mesh was skipped as broken, and DrawObjects
// adds no box. False means there is no mesh to show, for instance because the renderer is
// disabled, and a box may take its place.
bool DrawMesh(const GameObject* g) {
  auto* renderer = g->GetComponent<MeshRenderer>();
  auto* filter = g->GetComponent<MeshFilter>();
  if (!renderer || !filter || !renderer->enabled() || !renderer->visible || !filter->sharedMesh) return false;
  const Mesh& mesh = *filter->sharedMesh;
  const size_t n = mesh.vertices.size();
  if (mesh.triangles.size() % 3 != 0) return true;
  // glDrawElements follows these indices straight into the arrays built below, so a single one out
  // of range would read foreign memory.
  for (int i : mesh.triangles) {
    if (i < 0 || static_cast<size_t>(i) >= n) return true;  // a broken mesh is skipped, not half drawn
  }
  Color base = Color(0.7f, 0.7f, 0.7f, 1);
  if (auto m = renderer->sharedMaterial()) {
    // A car paint shows its paint colour, which skins change, over the base colour.
    base = m->colors().count("_ColorPaint") ? m->GetColor("_ColorPaint") : m->color();
  }
  Frame f(g->transform());
  // Vertex normals from the mesh, or area-weighted ones when it has none.
  std::vector<Vector3> normals = mesh.normals;
  // A cross product is as long as twice its triangle's area, so plain sums let large triangles
  // weigh more. The sums stay unnormalized here because Frame::Normal normalizes its result.
  if (normals.size() != n) {
    normals.assign(n, Vector3(0, 0, 0));
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
      Vector3 fn = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      normals[a] = normals[a] + fn;
      normals[b] = normals[b] + fn;
      normals[c] = normals[c] + fn;
    }
  }
  std::vector<float> positions(n * 3), colors(n * 4);
  for (size_t i = 0; i < n; ++i) {
    Vector3 w = f.Point(mesh.vertices[i]);
    Color c = Lit(base, f.Normal(normals[i]));
    positions[i * 3] = w.x, positions[i * 3 + 1] = w.y, positions[i * 3 + 2] = w.z;
    colors[i * 4] = c.r, colors[i * 4 + 1] = c.g, colors[i * 4 + 2] = c.b, colors[i * 4 + 3] = c.a;
  }
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  // GL reads these vectors during the draw call, so they must live until glDrawElements returns.
  glVertexPointer(3, GL_FLOAT, 0, positions.data());
  glColorPointer(4, GL_FLOAT, 0, colors.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles.size()), GL_UNSIGNED_INT, mesh.triangles.data());
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  return true;
}

// Objects that do something or carry a tag, in a scene that has no meshes yet, show as unit boxes.
bool IsPlaceholder(const GameObject* g) { return g->components().size() > 1 || !g->CompareTag("Untagged"); }

// The mask holds one bit per layer: layer 5 is tested with 32. UI and view objects are left out
// before the mesh test, so a mesh on a camera object is not drawn either.
void DrawObjects(int cullingMask) {
  // One MeshRenderer anywhere ends the placeholder boxes for the whole scene, whatever its layer.
  const bool sceneHasMeshes = !FindObjectsOfType<MeshRenderer>().empty();
  for (Transform* t : FindObjectsOfType<Transform>()) {
    GameObject* g = t->gameObject();
    if (!(cullingMask & (1 << g->layer())) || IsUiOrViewObject(g)) continue;
    if (DrawMesh(g)) continue;
    // Solid boxes without a mesh (walls, ramps built from colliders) still show.
    if (auto* box = g->GetComponent<SolidBox>(); box && box->ShowsSolid()) {
      DrawBox(Frame(t), box->SolidCenter(), box->SolidSize(), PaletteColor(g->name()));
      continue;
    }
    if (!sceneHasMeshes && IsPlaceholder(g)) {
      DrawBox(Frame(t), Vector3(0, 0, 0), Vector3(1, 1, 1), PaletteColor(g->name()));
    }
  }
}

}  // namespace

// Expects a unit normal. Facing the sun gives k = 1, facing away leaves the ambient 0.38, and a
// dot product of 0.5 gives 0.38 + 0.62 * 0.5 = 0.69. Alpha is not dimmed.
Color Lit(Color base, const Vector3& normal) {
  float d = std::max(0.f, Vector3::Dot(normal, kSunDirection));
  float k = kAmbient + (1.f - kAmbient) * d;
  return {base.r * k, base.g * k, base.b * k, base.a};
}

// The size counts only for the default view; a real camera brings its own pixel rectangle.
View ViewOf(const Camera* camera, int w, int h) {
  View v;
  if (!camera) {
    float aspect = h > 0 ? static_cast<float>(w) / h : 1.f;
    Vector3 fwd = (kDefaultTarget - kDefaultEye).normalized();
    // The order of the cross products matters: looking along +z must give +x as right, or the
    // default view would come out mirrored.
    Vector3 right = Vector3::Cross(Vector3(0, 1, 0), fwd).normalized();
    Vector3 up = Vector3::Cross(fwd, right);
    v.projection = Perspective(kDefaultFov, aspect, kDefaultNear, kDefaultFar);
    v.view = LookAlong(kDefaultEye, right, up, fwd);
    v.viewport[2] = w, v.viewport[3] = h;
    v.background = kDefaultBackground;
    return v;
  }
  const Transform* t = camera->transform();
  Rect r = camera->pixelRect();
  float aspect = r.height > 0 ? r.width / r.height : 1.f;
  v.projection = camera->orthographic
                     ? Orthographic(camera->orthographicSize, aspect, camera->nearClipPlane, camera->farClipPlane)
                     : Perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane);
  v.view = LookAlong(t->position(), t->right(), t->up(), t->forward());
  v.viewport[0] = static_cast<int>(std::lround(r.x));
  v.viewport[1] = static_cast<int>(std::lround(r.y));
  v.viewport[2] = static_cast<int>(std::lround(r.width));
  v.viewport[3] = static_cast<int>(std::lround(r.height));
  v.background = camera->backgroundColor;
  v.background.a = 1;
  return v;
}

// A point behind the eye gets a negative z, which callers must check, since its x and y still look
// like ordinary pixels. The floor on w keeps a point level with the eye from dividing by zero.
Vector3 Project(const View& v, const Vector3& p) {
  auto eye = Mul(v.view, p.x, p.y, p.z, 1);
  auto clip = Mul(v.projection, eye[0], eye[1], eye[2], eye[3]);
  float wc = std::abs(clip[3]) > 1e-12f ? clip[3] : 1e-12f;
  float nx = clip[0] / wc, ny = clip[1] / wc;
  return {v.viewport[0] + (nx + 1) * 0.5f * v.viewport[2], v.viewport[1] + (ny + 1) * 0.5f * v.viewport[3], -eye[2]};
}

void DrawWorld(int w, int h) {
  std::vector<Camera*> cameras = Camera::allCameras();
  std::vector<const Camera*> views(cameras.begin(), cameras.end());
  // The null entry sends the default view through the same loop as real cameras.
  if (views.empty()) views.push_back(nullptr);

  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);  // mirrored handedness flips windings; draw both sides
  glDisable(GL_BLEND);
  glViewport(0, 0, w, h);
  // glClear obeys the scissor box, so it must be off for the whole window to be cleared, including
  // parts that no camera covers.
  glDisable(GL_SCISSOR_TEST);
  Color bg = ViewOf(views.front(), w, h).background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  for (const Camera* c : views) {
    View v = ViewOf(c, w, h);
    glViewport(v.viewport[0], v.viewport[1], v.viewport[2], v.viewport[3]);
    // The viewport does not limit glClear; without the scissor each camera would wipe the entire
    // window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.viewport[0], v.viewport[1], v.viewport[2], v.viewport[3]);
    // Each camera clears its own viewport to its background: a higher camera covers the ones below it
    // instead of laying its world over theirs.
    glClearColor(v.background.r, v.background.g, v.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(v.projection.data());
    glMatrixMode(GL_MODELVIEW);
    // Vertices arrive in world space already, so modelview holds the view alone and stays the same
    // for all objects.
    glLoadMatrixf(v.view.data());
    // -1 has all bits set, so the default view shows all layers.
    DrawObjects(c ? c->cullingMask : -1);
  }
  // The 2D layers are drawn after the world and must not be clipped or depth-tested against it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, w, h);
}

}  // namespace engine::render
