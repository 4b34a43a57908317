/*
 * Registers the challenge scenes, all built by the same function. Build hands the loader the full
 * list of course templates in challenge order, so a scene's own name never picks the course here.
 */
#include "scenes/challenges/ChallengeScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/challenges/ChallengeLoader.h"
#include "scenes/challenges/Courses.h"
#include "scenes/race/LevelFrame.h"

using engine::GameObject;

namespace scenes::challenges {

namespace {

const race::Spawn kStart{{0, 0.6f, 5}, 0.f};

void Build(engine::Scene&) {
  GameObject::Create("ChallengeLoader")->AddComponent<ChallengeLoader>()->challengesPrefabs = CourseTemplates();
  GameObject::Create("ChallengeManagerIngame")->AddComponent<ChallengeManagerIngame>();
  race::LevelFrame(kStart, {});
}

}  // namespace

void Register() {
  // Build fetches the templates by name, so they are registered before the scenes.
  RegisterCourses();
  for (int i = 0; i < ChallengeManagerIngame::kChallenges; ++i) {
    engine::SceneManager::Register(ChallengeManagerIngame::SceneName(i), Build);
  }
}

}  // namespace scenes::challenges
