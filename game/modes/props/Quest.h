#pragma once
// Quest records of a level: data only, nothing reads them in play.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Quest : public engine::Component {
 public:
  enum class QuestType { destroyObstacles = 0, drift = 1, jump = 2, crash = 3 };
  QuestType Type = QuestType::destroyObstacles;
  float Reward = 0.f;
  float Goal = 0.f;
  std::string_view TypeName() const override { return "Quest"; }
};

class QuestManager : public engine::Component {
 public:
  std::vector<engine::Ref<Quest>> Quests;
  std::string_view TypeName() const override { return "QuestManager"; }
};
