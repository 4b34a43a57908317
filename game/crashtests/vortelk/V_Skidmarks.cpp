/*
 * Lays tyre marks as numbered sections in a ring and turns neighbouring ones into quads of a
 * single mesh. AddSkidMark returns a section's running number, which the caller passes back as
 * lastIndex to continue the same trail. It only stores data and sets a flag; LateUpdate then
 * rebuilds the mesh, so many marks in one frame cost one rebuild.
 */
#include "game/crashtests/vortelk/V_Skidmarks.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/MeshFilter.h"

using engine::Vector3;

namespace {
// Serves both as the answer for a refused mark and as the lastIndex of a trail's first section, so
// passing a refusal back starts a new trail.
constexpr int kNoMark = -1;
}

void V_Skidmarks::Awake() {
  // A ring of at least one slot, so the slot arithmetic below never divides by zero.
  if (maxMarks < 1) maxMarks = 1;
  skidmarks.assign(static_cast<size_t>(maxMarks), markSection{});
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
  if (!filter->sharedMesh) filter->SetMesh(std::make_shared<engine::Mesh>("Skidmarks"));
}

void V_Skidmarks::Start() {
  // The marks are built in world coordinates.
  if (transform()->position() != Vector3::zero) transform()->SetPosition(Vector3::zero);
}

// Running numbers keep growing while slots repeat: with 1024 slots, number 1025 lands in slot 1
// and replaces section 1.
V_Skidmarks::markSection& V_Skidmarks::Slot(long long runningNumber) {
  long long slot = runningNumber % maxMarks;
  if (slot < 0) slot += maxMarks;
  return skidmarks[static_cast<size_t>(slot)];
}

int V_Skidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
  if (intensity > 1.f) intensity = 1.f;
  // Zero still adds a section, fully transparent; only negative values are refused, and they use
  // up no number.
  if (intensity < 0.f) return kNoMark;
  markSection& cur = Slot(numMarks);
  cur.pos = pos + normal * groundOffset;
  cur.normal = normal;
  cur.intensity = intensity;
  cur.lastIndex = lastIndex;
  // A first section has no direction yet, so its edges are left for the next section to set.
  if (lastIndex != kNoMark) {
    markSection& last = Slot(lastIndex);
    // Travel crossed with the surface normal points sideways along the ground; each edge lies half
    // the width out, 0.1375 at the default.
    Vector3 dir = Vector3::Cross(cur.pos - last.pos, normal);
    // Two sections at nearly the same place give no direction; a zero vector then collapses the
    // width instead of normalizing noise.
    Vector3 x = dir.magnitude() > 1e-5f ? dir.normalized() : Vector3::zero;
    cur.posl = cur.pos + x * markWidth * 0.5f;
    cur.posr = cur.pos - x * markWidth * 0.5f;
    cur.tangent = engine::Vector4(x.x, x.y, x.z, 1.f);
    if (last.lastIndex == kNoMark) {
      // A new trail starts with a square end.
      last.tangent = cur.tangent;
      last.posl = cur.pos + x * markWidth * 0.5f;
      last.posr = cur.pos - x * markWidth * 0.5f;
    }
  }
  updated = true;
  int result = numMarks;
  // The running number grows without bound in the game; it stops short of overflowing the integer.
  if (numMarks < std::numeric_limits<int>::max()) ++numMarks;
  return result;
}

void V_Skidmarks::LateUpdate() {
  if (!updated) return;
  updated = false;
  BuildMesh();
}

void V_Skidmarks::BuildMesh() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) return;
  std::shared_ptr<engine::Mesh> mesh = filter->mesh();
  mesh->Clear();
  std::vector<Vector3> vertices, normals;
  std::vector<engine::Vector4> tangents;
  std::vector<engine::Color> colors;
  std::vector<engine::Vector2> uvs;
  std::vector<int> triangles;
  // At most one segment per ring slot: one allocation per array, whatever the ring holds.
  const size_t most = 4 * static_cast<size_t>(std::min(numMarks, maxMarks));
  vertices.reserve(most);
  normals.reserve(most);
  tangents.reserve(most);
  colors.reserve(most);
  uvs.reserve(most);
  triangles.reserve(most / 4 * 6);
  // Counts drawn segments, not slots, so skipped sections leave no gaps in the vertex numbering.
  int segment = 0;
  for (int i = 0; i < numMarks && i < maxMarks; ++i) {
    // With 1024 slots and numMarks at 2000, a section joined to 900 is dropped, as that slot now
    // holds a newer mark, while one joined to 1500 is drawn.
    const markSection& c = skidmarks[static_cast<size_t>(i)];
    // The joined section still stands only while fewer than maxMarks sections came after it.
    if (c.lastIndex == kNoMark || static_cast<long long>(c.lastIndex) <= static_cast<long long>(numMarks) - maxMarks) {
      continue;
    }
    const markSection& l = Slot(c.lastIndex);
    vertices.insert(vertices.end(), {l.posl, l.posr, c.posl, c.posr});
    normals.insert(normals.end(), {l.normal, l.normal, c.normal, c.normal});
    tangents.insert(tangents.end(), {l.tangent, l.tangent, c.tangent, c.tangent});
    colors.insert(colors.end(), {engine::Color(0, 0, 0, l.intensity), engine::Color(0, 0, 0, l.intensity),
                                 engine::Color(0, 0, 0, c.intensity), engine::Color(0, 0, 0, c.intensity)});
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Each segment owns four vertices: the third starts at 8 and gives the triangles 8, 10, 9 and
    // 10, 11, 9.
    int b = 4 * segment;
    triangles.insert(triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    ++segment;
  }
  mesh->vertices = std::move(vertices);
  mesh->normals = std::move(normals);
  mesh->tangents = std::move(tangents);
  mesh->triangles = std::move(triangles);
  mesh->colors = std::move(colors);
  mesh->uv = std::move(uvs);
  // Has to follow the new vertices, from which the bounds are taken.
  mesh->RecalculateBounds();
  segments_ = segment;
}
