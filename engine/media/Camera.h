#pragma once
// A camera: projection settings and conversions between world, viewport and screen points. It looks
// along its transform's forward (+Z). Nothing is rendered headless; the viewer uses these settings.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/media/Rect.h"

namespace engine {

// A half-line from an origin along a direction (unit length).
struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  float depth = 0.f;
  bool orthographic = false;
  float orthographicSize = 5.f;
  Rect rect{0, 0, 1, 1};  // viewport, fractions of the screen
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  int cullingMask = -1;

  // The enabled camera tagged "MainCamera" (first by depth), or none.
  static Camera* main();
  static std::vector<Camera*> allCameras();  // enabled, by depth

  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  // Screen points are pixels with z the distance along the view direction.
  Vector3 WorldToScreenPoint(const Vector3& p) const;
  Vector3 ScreenToWorldPoint(const Vector3& p) const;
  Vector3 WorldToViewportPoint(const Vector3& p) const;
  Vector3 ViewportToWorldPoint(const Vector3& p) const;
  Ray ScreenPointToRay(const Vector3& p) const;
  Ray ViewportPointToRay(const Vector3& p) const;

  std::string_view TypeName() const override { return "Camera"; }

 private:
  Vector3 ViewToWorldDir(float vx, float vy) const;  // viewport to an unnormalised local direction (z = 1)
};

}  // namespace engine
