/*
 * Converts points between world, viewport and screen space and lists cameras by depth. The
 * viewport form is the common step, with 0 to 1 spanning the camera's rectangle; the screen
 * versions map pixels through pixelRect and pass the rest on. A projected point's z is its depth
 * along the view direction, not its distance from the camera.
 */
#include "engine/media/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Screen.h"

namespace engine {
namespace {
constexpr float kDeg = 3.14159265358979f / 180.f;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->enabled()) out.push_back(c);
  }
  // Stable, so cameras of equal depth stay in the order they were found.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  for (Camera* c : allCameras()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
  Transform* t = transform();
  Vector3 q = Quaternion::Inverse(t->rotation()) * (p - t->position());
  // Half the view's height at the point's depth: at 60 degrees and depth 10 it is about 5.77.
  // Behind a perspective camera it turns negative and mirrors x and y, so callers need to check z.
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * kDeg / 2) * q.z;
  float halfW = halfH * aspect();
  // A perspective point level with the camera has no projection; the centre stands in for a
  // division by zero.
  if (halfH == 0) return {0.5f, 0.5f, q.z};
  return {0.5f + q.x / halfW / 2, 0.5f + q.y / halfH / 2, q.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
  Vector3 v = WorldToViewportPoint(p);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewToWorldDir(float vx, float vy) const {
  float tanH = std::tan(fieldOfView * kDeg / 2);
  // Maps 0..1 to -1..1. With z left at 1, multiplying by a depth gives the local point at exactly
  // that depth.
  return {(vx * 2 - 1) * tanH * aspect(), (vy * 2 - 1) * tanH, 1};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
  Transform* t = transform();
  Vector3 local;
  if (orthographic) {
    local = {(p.x * 2 - 1) * orthographicSize * aspect(), (p.y * 2 - 1) * orthographicSize, p.z};
  } else {
    local = ViewToWorldDir(p.x, p.y) * p.z;
  }
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
  Rect r = pixelRect();
  // A rectangle with no width or height gives 0 on that axis instead of dividing by zero.
  return ViewportToWorldPoint({r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0, p.z});
}

Ray Camera::ViewportPointToRay(const Vector3& p) const {
  Transform* t = transform();
  if (orthographic) {
    // Orthographic rays are parallel: the viewport point moves the origin across the near plane,
    // not the direction.
    Vector3 o = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
    return {o, t->forward()};
  }
  Vector3 dir = t->rotation() * ViewToWorldDir(p.x, p.y);
  // The unnormalised direction advances 1 along the view axis, so scaling it puts the origin on
  // the near plane even off centre; normalising first would fall short there.
  return {t->position() + dir * nearClipPlane, dir.normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& p) const {
  Rect r = pixelRect();
  return ViewportPointToRay({r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0, 0});
}

}  // namespace engine
