/*
 * Keeps the one installed hooks pointer, null until Install, without owning it.
 */
#include "game/vehicle/gamemode/OnlineCarHooks.h"

namespace {
OnlineCarHooks* g_hooks = nullptr;
}

OnlineCarHooks* OnlineCarHooks::Installed() { return g_hooks; }
void OnlineCarHooks::Install(OnlineCarHooks* hooks) { g_hooks = hooks; }
