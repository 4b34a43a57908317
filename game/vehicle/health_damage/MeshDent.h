#pragma once
// The dent of a vertex array around a contact point, and the straight-line repair back to the
// undented vertices. Both work in place; the dent can list the vertices it moved.
#include <span>
#include <vector>

#include "engine/core/math/Math.h"

struct DentSettings {
  float damageRadius = 1.f;
  float maxDisplacement = 0.5f;
  float maxVertexFracture = 0.1f;
};

// Moves every vertex within damageRadius of `point` by `velocity` scaled by its nearness, plus a
// random jitter, never farther than maxDisplacement from its original place. Returns the mean move of
// the moved vertices (0 when none moved). `original` has one entry per vertex. With `moved`, the
// indices of the moved vertices are listed there (it is cleared first).
float DentVertices(std::span<engine::Vector3> vertices, std::span<const engine::Vector3> original,
                   const engine::Vector3& point, const engine::Vector3& velocity, const DentSettings& s,
                   std::vector<int>* moved = nullptr);

// Moves every vertex toward its original place by at most `step`. Returns true when all are within
// 0.002 of it.
bool RepairVertices(std::span<engine::Vector3> vertices, std::span<const engine::Vector3> original, float step);
