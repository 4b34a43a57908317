#pragma once
// Whether an online match runs: the arena's offline round objects stand down then.
#include "game/appflow/online/OnlineMatch.h"

inline bool ArenaOnlineMatch() { return OnlineMatch::IsMultiplayer(); }
