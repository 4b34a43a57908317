#pragma once
// The crash-test front end's trial maps: two derby arenas (free-for-all against one to three computer
// cars, or a derby trial of the career) and the crash arena (free driving with trick and crash score
// among ramps, breakable crates and pre-dented wrecks). Each plays on its own from `--scene`.
#include <vector>

#include "engine/core/GameObject.h"

#include "game/profile/oddscripts/SessionData.h"

namespace scenes::trials {

inline constexpr const char* kDerbyArena1 = "DerbyArena1";
inline constexpr const char* kDerbyArena2 = "DerbyArena2";
inline constexpr const char* kCrashArena = "CrashArena";
inline const std::vector<const char*> kTrialMaps{kDerbyArena1, kDerbyArena2, kCrashArena};

// The career's 15 derby trials in order: map, computer cars and reward.
const std::vector<DerbyTrialData>& DerbyTrials();

void Register();

}  // namespace scenes::trials
