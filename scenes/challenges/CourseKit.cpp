/*
 * Builds the pieces of a challenge course as child objects of the course root, in the root's local
 * space. Static pieces and trigger zones go through Box, moving ones through MovingBody, and a
 * game component is then added to give the piece its behaviour. Heights passed in mean the surface
 * a car drives on, so the functions shift box centres to match. Nothing is returned to the course
 * lists: pieces that depend on each other, such as a plate and its boulder, are linked inside the
 * call.
 */
#include "scenes/challenges/CourseKit.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "game/modes/challenges/ChallengeManager.h"
#include "game/modes/challenges/ChallengeTriggers.h"
#include "game/modes/challenges/JumpManager.h"
#include "game/modes/cube/CubeManager.h"
#include "game/modes/movers/MoveRigidbody.h"
#include "game/modes/movers/TriggerParent.h"
#include "game/modes/movers/TweenRotation.h"
#include "game/modes/props/ExplodeBarrel.h"
#include "game/modes/props/HealthKit.h"
#include "game/modes/props/LevelTriggers.h"
#include "game/modes/props/PressDamage.h"
#include "scenes/appflow/MenuKit.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace scenes::challenges {

namespace {

constexpr float kRad2Deg = 57.29578f;

// The position is the box's centre in the parent's space and the size is its full extent, not half
// of it. Pieces that should stand on the road must add half their height themselves.
GameObject* Box(GameObject& parent, const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
  GameObject* g = GameObject::Create(name, parent.transform());
  g->transform()->SetLocalPosition(at);
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return g;
}

// A kinematic body for a mover, with its shape as a child.
GameObject* MovingBody(Course& c, const std::string& name, Vector3 at, Vector3 size) {
  // Kinematic and without gravity, so collisions cannot push it and its mover alone decides where
  // it is. The shape is a child, which lets a caller hang further boxes off the pivot, as Gate and
  // the ride zones do.
  GameObject* g = GameObject::Create(name, c.transform());
  g->transform()->SetLocalPosition(at);
  auto* rb = g->AddComponent<engine::Rigidbody>();
  rb->SetMass(2000.f);
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  Box(*g, "Shape", {0, 0, 0}, size);
  return g;
}

}  // namespace

void Road(Course& c, float z0, float z1, float y, float width, float x) {
  // The slab is 1 thick, so its centre lies 0.5 under the surface. Road(c, 0, 120) gives a box 120
  // long centred at z = 60 with its top at y = 0.
  Box(c, "Road", {x, y - 0.5f, (z0 + z1) / 2.f}, {width, 1.f, z1 - z0});
}

void Ramp(Course& c, float z, float length, float height, float y) {
  constexpr float kThickness = 1.f;
  // Ramp(c, 120, 15, 1.5f) gives a slope of about 5.7 degrees and a box about 15.08 long. The
  // middle of the top face is (0, 0.75, 127.5), and going half the thickness down along the tilted
  // normal puts the box's centre near (0, 0.25, 127.55). Without that step the surface would stand
  // above the road at the foot.
  float slope = std::atan2(height, length);
  float along = std::sqrt(length * length + height * height);
  // Rotated about x so that its top face rises toward +z, its top edge starting at the foot.
  Vector3 up{0, std::cos(slope), -std::sin(slope)};
  Vector3 center = Vector3{0, y + height / 2.f, z + length / 2.f} - up * (kThickness / 2.f);
  GameObject* g = Box(c, "Ramp", center, {kLaneWidth, kThickness, along});
  g->transform()->SetLocalRotation(Quaternion::Euler(-slope * kRad2Deg, 0, 0));
}

void Rails(Course& c, float z0, float z1, float width) {
  // The inner faces meet the road's edges: for width 12 the walls are centred at x = -6.5 and 6.5.
  // They always stand from y = 0 to 1, so they do not follow a raised road.
  for (float side : {-1.f, 1.f}) Box(c, "Rail", {side * (width / 2.f + 0.5f), 0.5f, (z0 + z1) / 2.f}, {1.f, 1.f, z1 - z0});
}

void KillZone(Course& c, float z0, float z1, float y) {
  // y is the middle of a zone 4 high, so the default of -8 covers -10 to -6.
  Box(c, "KillZone", {0, y, (z0 + z1) / 2.f}, {400.f, 4.f, z1 - z0}, true)->AddComponent<ChallengeDeathTrigger>();
}

void Finish(Course& c, float z, float y) {
  // The zone stands on the road at height y and reaches 4 past both of its edges, so a car
  // crossing near the side still passes through it.
  Box(c, "Finish", {0, y + 3.f, z}, {kLaneWidth + 8.f, 6.f, 2.f}, true)->AddComponent<WinTrigger>();
}

void Block(Course& c, Vector3 at, Vector3 size) { Box(c, "Block", at + Vector3{0, size.y / 2.f, 0}, size); }

void Barrel(Course& c, Vector3 at) {
  GameObject* g = GameObject::Create("Barrel", c.transform());
  // Half of the 1.2 high collider, so the barrel stands on the given point.
  g->transform()->SetLocalPosition(at + Vector3{0, 0.6f, 0});
  g->AddComponent<engine::Rigidbody>()->SetMass(20.f);
  g->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 1.2f, 0.8f});
  auto* b = g->AddComponent<ExplodeBarrel>();
  b->Barrel = GameObject::Create("Intact", g->transform());
  GameObject* fx = GameObject::Create("Explosion", g->transform());
  fx->SetActive(false);
  b->ExplosionEffect = fx;
}

void Press(Course& c, Vector3 at) {
  // The press's head rises and falls over the road; what it lands on is hurt.
  GameObject* head = MovingBody(c, "Press", at + Vector3{0, 5.f, 0}, {kLaneWidth, 1.f, 3.f});
  auto* m = head->AddComponent<MoveRigidbody>();
  // The body starts where its mover starts, so it does not jump on the first move. The head is 1
  // thick: its underside goes from 4.5 above the road down to 1.1.
  m->StartPosition = at + Vector3{0, 5.f, 0};
  m->FinishPosition = at + Vector3{0, 1.6f, 0};
  m->Duration = 1.2f;
  head->AddComponent<PressDamage>();
}

void HealthKit(Course& c, Vector3 at) {
  GameObject* g = Box(c, "HealthKit", at + Vector3{0, 1.f, 0}, {2.f, 2.f, 2.f}, true);
  // The leading colons are needed because this function hides the component of the same name.
  g->AddComponent<::HealthKit>();
}

void Respawner(Course& c, float z0, float z1, Vector3 to, float y) {
  // Keep this stretch free of a KillZone, or a falling car could touch both. Course 9 splits its
  // kill zones at 100 and 150 around the respawn zone at 120 to 150.
  Box(c, "Respawn", {0, y, (z0 + z1) / 2.f}, {400.f, 4.f, z1 - z0}, true)->AddComponent<TriggerRespawner>()->spawnPosition = to;
}

void Platform(Course& c, float z0, float z1, float y, float seconds) {
  constexpr float kLength = 14.f;
  // The ends are centre positions, so the platform docks flush with both roads. For a gap from 100
  // to 160 the centre travels from 107 to 153. The gap must be longer than 14, or the end would
  // lie at or behind the start.
  Vector3 from{0, y - 0.5f, z0 + kLength / 2.f};
  Vector3 to{0, y - 0.5f, z1 - kLength / 2.f};
  GameObject* p = MovingBody(c, "Platform", from, {kLaneWidth, 1.f, kLength});
  auto* m = p->AddComponent<MoveRigidbody>();
  m->StartPosition = from;
  m->FinishPosition = to;
  m->Duration = seconds;
  m->DelayAtFinishPosition = 2.f;
  Box(*p, "Ride", {0, 1.5f, 0}, {kLaneWidth - 0.2f, 2.f, kLength - 0.2f}, true)->AddComponent<TriggerParent>();
}

void Gate(Course& c, float z, float seconds) {
  // The pivot is a tiny post at the road's right edge, x = 6. The bar is a child offset by half
  // the lane, so at 0 degrees it spans the road and at 90 it lies along +z beside the lane.
  GameObject* g = MovingBody(c, "Gate", {kLaneWidth / 2.f, 1.f, z}, {0.1f, 0.1f, 0.1f});
  Box(*g, "Bar", {-kLaneWidth / 2.f, 0, 0}, {kLaneWidth, 1.f, 0.6f});
  auto* t = g->AddComponent<TweenC::TweenRotation>();
  t->StartRotation = {0, 0, 0};
  t->FinishRotation = {0, 90, 0};
  t->Duration = seconds;
  t->rb = g->GetComponent<engine::Rigidbody>();
}

void Spinner(Course& c, float z, float degPerSecond) {
  // The bar is 10 long on a road 12 wide, which leaves 1 free at either end. A negative speed
  // turns it the other way, as the second bar of course 6 does.
  GameObject* g = MovingBody(c, "Spinner", {0, 0.8f, z}, {kLaneWidth - 2.f, 1.f, 0.6f});
  g->AddComponent<RotateRigidbody>()->m_EulerAngleVelocity = {0, degPerSecond, 0};
}

void Lift(Course& c, float z, float low, float high) {
  // The lift is 12 long, so the road needs an opening from z - 6 to z + 6. Course 10 puts it at
  // 110 between roads ending at 104 and starting at 116.
  GameObject* g = MovingBody(c, "Lift", {0, low - 0.5f, z}, {kLaneWidth, 1.f, 12.f});
  auto* m = g->AddComponent<MoveRigidbody>();
  m->StartPosition = {0, low - 0.5f, z};
  m->FinishPosition = {0, high - 0.5f, z};
  m->Duration = 3.f;
  m->DelayAtFinishPosition = 2.f;
  Box(*g, "Ride", {0, 1.5f, 0}, {kLaneWidth - 0.2f, 2.f, 11.8f}, true)->AddComponent<TriggerParent>();
}

void Jump(Course& c, float z) {
  GameObject* boulder = GameObject::Create("Boulder", c.transform());
  boulder->transform()->SetLocalPosition({0, 6.f, z + 15.f});
  auto* rb = boulder->AddComponent<engine::Rigidbody>();
  rb->SetMass(8.f);
  rb->SetIsKinematic(true);
  boulder->AddComponent<engine::SphereCollider>()->SetRadius(1.2f);
  auto* jump = boulder->AddComponent<JumpManager>();
  jump->body = rb;
  GameObject* plate = Box(c, "JumpPlate", {0, 0.05f, z}, {kLaneWidth, 0.1f, 2.f});
  plate->AddComponent<JumpTrigger>()->manager = jump;
}

void TrialTimer(Course& c, float z0, float z1) {
  GameObject* g = GameObject::Create("TrialTimer", c.transform());
  auto* m = g->AddComponent<ChallengeManager>();
  auto line = [&](const char* name, float z, bool isStart) {
    GameObject* t = Box(c, name, {0, 3.f, z}, {kLaneWidth + 4.f, 6.f, 1.f}, true);
    auto* trig = t->AddComponent<ChallengeTrigger>();
    trig->isStart = isStart;
    // Lines and manager refer to each other, and isStart tells the manager's two lines apart.
    trig->manager = m;
    return trig;
  };
  m->start = line("TrialStart", z0, true);
  m->end = line("TrialEnd", z1, false);
  GameObject* canvas = appflow::MenuCanvas("TrialCanvas", 5);
  // Under the timer's object the clock belongs to the course and goes when the course is
  // destroyed.
  canvas->transform()->SetParent(g->transform(), false);
  m->challengeGUI = appflow::MenuPanel(canvas, "TrialClock", {360, 90}, true);
  m->challengeTimer = appflow::MenuLabel(m->challengeGUI.get(), "Time", {0, 0}, "0.0", 40);
}

void CubePuzzle(Course& c, float z) {
  GameObject* puzzle = GameObject::Create("CubePuzzle", c.transform());
  // The centre is 4 beyond the road's edge, at x = 10. Segments sit 1 apart and are 0.9 wide, so
  // the cube starts at about 8.55, clear of the rails that end at 7.
  const Vector3 centre{kLaneWidth / 2.f + 4.f, 1.5f, z};
  puzzle->transform()->SetLocalPosition(centre);
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      for (int w = -1; w <= 1; ++w) {
        GameObject* p = Box(*puzzle, "Segment", {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w)},
                            {0.9f, 0.9f, 0.9f});
        p->AddComponent<CubeSegment>();
      }
    }
  }
  auto* manager = puzzle->AddComponent<CubeManager>();
  GameObject* r = GameObject::Create("MiddleLayer", puzzle->transform());
  auto* rotator = r->AddComponent<CubeRotator>();
  manager->rotators.emplace_back(rotator);
  GameObject* canvas = appflow::MenuCanvas("CubeCanvas", 5);
  canvas->transform()->SetParent(puzzle->transform(), false);
  appflow::MenuButton(canvas, "TurnCube", {760, -160}, "Turn cube", [r = engine::Ref<CubeRotator>(rotator)] {
    if (r) r->RotateForward();
  });
}

}  // namespace scenes::challenges
