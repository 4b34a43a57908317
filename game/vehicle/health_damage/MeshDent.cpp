/*
 * Dents vertices around a contact and moves them back step by step, measuring both against the
 * same undented array. If that array is shorter than the vertices, neither function touches
 * anything.
 */
#include "game/vehicle/health_damage/MeshDent.h"

#include <cmath>

#include "engine/core/math/Random.h"

using engine::Vector3;

float DentVertices(std::span<Vector3> vertices, std::span<const Vector3> original, const Vector3& point,
                   const Vector3& velocity, const DentSettings& s, std::vector<int>* moved) {
  if (moved) moved->clear();
  const float r = s.damageRadius;
  if (r <= 0.f || original.size() < vertices.size()) return 0.f;
  const float r2 = r * r;
  float sum = 0.f;
  int count = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vector3& v = vertices[i];
    const float q = (v - point).sqrMagnitude();
    if (q >= r2) continue;
    const Vector3 before = v;
    // With a radius of 1, a vertex 0.25 away takes 0.75 of the velocity. The jitter is added
    // before the limit below, so it cannot push a vertex past it.
    v += velocity * ((r - std::sqrt(q)) / r) + engine::Random::onUnitSphere() * s.maxVertexFracture;
    const Vector3 off = v - original[i];
    if (off.sqrMagnitude() > s.maxDisplacement * s.maxDisplacement) {
      const float len = off.magnitude();
      const Vector3 dir = len > 0.00001f ? off / len : Vector3::zero;
      v = original[i] + dir * s.maxDisplacement;
    }
    sum += (v - before).magnitude();
    ++count;
    if (moved) moved->push_back(static_cast<int>(i));
  }
  return count > 0 ? sum / static_cast<float>(count) : 0.f;
}

bool RepairVertices(std::span<Vector3> vertices, std::span<const Vector3> original, float step) {
  // Reports finished, so a caller repeating until true does not loop forever.
  if (original.size() < vertices.size()) return true;
  bool repaired = true;
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vector3& v = vertices[i];
    const Vector3 off = original[i] - v;
    const float d2 = off.sqrMagnitude();
    // Snapping avoids overshooting and a division by zero: 0.25 off with a step of 0.1 takes three
    // calls.
    if (d2 <= step * step) {
      v = original[i];
    } else {
      v += off * (step / std::sqrt(d2));
    }
    if ((v - original[i]).sqrMagnitude() >= 0.002f * 0.002f) repaired = false;
  }
  return repaired;
}
