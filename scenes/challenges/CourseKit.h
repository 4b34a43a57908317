#pragma once
// The kit the challenge courses are written in. A course runs along +z from its start at the origin;
// each call places one piece of it under the course's root, so a course is a short list:
//
//   Road(c, 0, 120);
//   Ramp(c, 120, 20, 4);
//   KillZone(c, 100, 400);
//   Road(c, 170, 260);
//   Finish(c, 250);
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/math/Math.h"

namespace scenes::challenges {

inline constexpr float kLaneWidth = 12.f;

using Course = engine::GameObject;

// Road surface from z0 to z1, its top at height y.
void Road(Course& c, float z0, float z1, float y = 0.f, float width = kLaneWidth, float x = 0.f);
// A ramp starting at z (its foot at height y) rising by `height` over `length`.
void Ramp(Course& c, float z, float length, float height, float y = 0.f);
// Low walls along both sides of the road from z0 to z1.
void Rails(Course& c, float z0, float z1, float width = kLaneWidth);
// Ends the run as a loss: a wide zone under the course from z0 to z1, at depth `y`.
void KillZone(Course& c, float z0, float z1, float y = -8.f);
// The finish line across the road at z.
void Finish(Course& c, float z, float y = 0.f);
// A block in the way, standing on the road.
void Block(Course& c, engine::Vector3 at, engine::Vector3 size);

// Hazards and pickups.
void Barrel(Course& c, engine::Vector3 at);
void Press(Course& c, engine::Vector3 at);
void HealthKit(Course& c, engine::Vector3 at);
// Puts a car that falls into it back at `to` (a second chance over a pit).
void Respawner(Course& c, float z0, float z1, engine::Vector3 to, float y = -6.f);

// Movers.
// A platform carrying the car over a gap from z0 to z1 and back, its top at height y.
void Platform(Course& c, float z0, float z1, float y = 0.f, float seconds = 4.f);
// A bar across the road swinging open and shut about a post at the road's side.
void Gate(Course& c, float z, float seconds = 1.5f);
// A bar turning flat over the road about its middle.
void Spinner(Course& c, float z, float degPerSecond = 60.f);
// A lift going up and down between two heights, under the road's opening at z.
void Lift(Course& c, float z, float low, float high);

// Course props.
// A boulder held over the road, let go and thrown ahead when the car hits the plate at z.
void Jump(Course& c, float z);
// The older trial timer between two lines, with its own clock label.
void TrialTimer(Course& c, float z0, float z1);
// The cube puzzle beside the road at z, and a button that turns its middle layer.
void CubePuzzle(Course& c, float z);

}  // namespace scenes::challenges
