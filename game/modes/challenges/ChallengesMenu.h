#pragma once
// The menu page of the challenges: one tile per challenge in order, each with its best time and a cup
// once finished; tiles open up to the one after the highest finished, the rest are locked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ChallengeMap : public engine::Component {
 public:
  int index = 0;
  engine::Ref<engine::Text> record;
  engine::Ref<engine::GameObject> cup;    // finished
  engine::Ref<engine::GameObject> cross;  // not finished
  engine::Ref<engine::Text> indexTxt, indexTxt2;
  engine::Ref<engine::GameObject> lockBG;
  bool isOk = false;

  bool locked() const { return lockBG && lockBG->activeSelf(); }
  // Bound to the tile: opens the challenge through the menu's loader; a locked tile does nothing.
  void OnClick();
  std::string_view TypeName() const override { return "ChallengeMap"; }
};

class ChallengesManager : public engine::Component {
 public:
  std::vector<engine::Ref<ChallengeMap>> challenges;
  void Awake() override;
  std::string_view TypeName() const override { return "ChallengesManager"; }
};
