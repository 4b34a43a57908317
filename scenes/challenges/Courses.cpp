#include "scenes/challenges/Courses.h"

#include <functional>

#include "game/modes/ChallengeManagerIngame.h"
#include "scenes/challenges/CourseKit.h"

namespace scenes::challenges {

namespace {

// Each course runs along +z from the start at the origin; the car starts at z = 5.
const std::vector<std::function<void(Course&)>>& Lists() {
  static const std::vector<std::function<void(Course&)>> courses{
      [](Course& c) {  // 1: a first run over a bump
        Road(c, 0, 300);
        Rails(c, 0, 300);
        Ramp(c, 120, 15, 1.5f);
        Road(c, 135, 180, 1.5f);
        KillZone(c, -50, 350);
        Finish(c, 280);
      },
      [](Course& c) {  // 2: a jump over a gap
        Road(c, 0, 150);
        Ramp(c, 130, 20, 3);
        Road(c, 175, 320);
        KillZone(c, -50, 370);
        Finish(c, 300);
      },
      [](Course& c) {  // 3: barrels to weave through, a health kit on the way
        Road(c, 0, 320);
        for (float z : {70.f, 110.f, 150.f, 230.f, 260.f}) Barrel(c, {z == 110.f || z == 230.f ? 3.f : -3.f, 0, z});
        HealthKit(c, {0, 0, 200});
        KillZone(c, -50, 370);
        Finish(c, 300);
      },
      [](Course& c) {  // 4: a platform over the gap
        Road(c, 0, 100);
        Platform(c, 100, 160);
        Road(c, 160, 260);
        KillZone(c, -50, 310);
        Finish(c, 240);
      },
      [](Course& c) {  // 5: swinging gates
        Road(c, 0, 300);
        Rails(c, 0, 300);
        for (float z : {80.f, 150.f, 220.f}) Gate(c, z);
        KillZone(c, -50, 350);
        Finish(c, 290);
      },
      [](Course& c) {  // 6: spinning bars
        Road(c, 0, 300);
        Rails(c, 0, 300);
        Spinner(c, 90);
        Spinner(c, 170, -60);
        Spinner(c, 240, 80);
        KillZone(c, -50, 350);
        Finish(c, 290);
      },
      [](Course& c) {  // 7: the press alley
        Road(c, 0, 300);
        Rails(c, 0, 300);
        for (float z : {100.f, 160.f, 220.f}) Press(c, {0, 0, z});
        HealthKit(c, {0, 0, 190});
        KillZone(c, -50, 350);
        Finish(c, 290);
      },
      [](Course& c) {  // 8: boulders thrown at the car
        Road(c, 0, 300);
        Jump(c, 120);
        Jump(c, 200);
        KillZone(c, -50, 350);
        Finish(c, 290);
      },
      [](Course& c) {  // 9: a pit with a second chance
        Road(c, 0, 120);
        Ramp(c, 100, 20, 2.5f);
        Road(c, 150, 300);
        Respawner(c, 120, 150, {0, 1, 60});
        KillZone(c, -50, 100, -8);
        KillZone(c, 150, 350, -8);
        Finish(c, 290);
      },
      [](Course& c) {  // 10: a lift to the upper road
        Road(c, 0, 104);
        Lift(c, 110, 0, 4);
        Road(c, 116, 250, 4);
        KillZone(c, -50, 300, -10);
        Finish(c, 240, 4);
      },
      [](Course& c) {  // 11: the narrow road
        Road(c, 0, 300, 0, 6);
        Block(c, {0, 0, 60}, {2, 1, 2});
        Block(c, {1.5f, 0, 140}, {2, 1, 2});
        Block(c, {-1.5f, 0, 200}, {2, 1, 2});
        KillZone(c, -50, 350);
        Finish(c, 290);
      },
      [](Course& c) {  // 12: the cube puzzle and the trial clock
        Road(c, 0, 300);
        Rails(c, 0, 300);
        CubePuzzle(c, 60);
        TrialTimer(c, 100, 250);
        KillZone(c, -50, 350);
        Finish(c, 290);
      },
      [](Course& c) {  // 13: two gaps
        Road(c, 0, 90);
        Ramp(c, 70, 20, 3);
        Road(c, 115, 200);
        Ramp(c, 180, 20, 3);
        Road(c, 225, 330);
        KillZone(c, -50, 380);
        Finish(c, 320);
      },
      [](Course& c) {  // 14: platform, gate and bar
        Road(c, 0, 100);
        Platform(c, 100, 150, 0, 3);
        Road(c, 150, 260);
        Gate(c, 200);
        Spinner(c, 230);
        KillZone(c, -50, 310);
        Finish(c, 250);
      },
      [](Course& c) {  // 15: everything at once
        Road(c, 0, 400);
        for (float z : {60.f, 100.f}) Barrel(c, {z == 60.f ? 3.f : -3.f, 0, z});
        Press(c, {0, 0, 150});
        Gate(c, 220);
        Spinner(c, 280);
        Jump(c, 320);
        KillZone(c, -50, 450);
        Finish(c, 390);
      },
  };
  return courses;
}

}  // namespace

std::string CourseName(int index) { return "Challenges/Course_" + std::to_string(index + 1); }

void RegisterCourses() {
  static_assert(ChallengeManagerIngame::kChallenges == 15);
  for (size_t i = 0; i < Lists().size(); ++i) {
    engine::Resources::RegisterPrefab(CourseName(static_cast<int>(i)), Lists()[i]);
  }
}

std::vector<std::shared_ptr<const engine::Prefab>> CourseTemplates() {
  std::vector<std::shared_ptr<const engine::Prefab>> out;
  for (int i = 0; i < ChallengeManagerIngame::kChallenges; ++i) out.push_back(engine::Resources::Load<engine::Prefab>(CourseName(i)));
  return out;
}

}  // namespace scenes::challenges
