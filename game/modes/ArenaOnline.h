#pragma once
// Whether an online match runs: the arena's offline round objects stand down then.
#include "game/multiplayer/MultiplayerExtensions.h"

inline bool ArenaOnlineMatch() { return MultiplayerExtensions::IsMultiplayer(); }
