#pragma once
// Creates the course of the challenge being played from the level's course templates, one per
// challenge in order.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class ChallengeLoader : public engine::Component {
 public:
  std::vector<std::shared_ptr<const engine::Prefab>> challengesPrefabs;
  void Awake() override;
  std::string_view TypeName() const override { return "ChallengeLoader"; }
};
