#pragma once
// The menu's challenge tiles: one button "Challenge1" .. "Challenge15" per challenge under `page`, each
// with its number, its best time, a cup once finished, a cross before, and a lock over the tiles not
// open yet; a ChallengesManager on the page fills them from the stored best times when the menu loads.
#include "engine/core/GameObject.h"

namespace scenes::challenges {

void ChallengeTiles(engine::GameObject* page);

}  // namespace scenes::challenges
