#pragma once
// Installs what the code below the online subsystem asks of a match: its mode (OnlineMatchHooks) and
// the car code's online calls (OnlineCarHooks). Idempotent; the party controller calls it when the game
// switches to multiplayer.
void InstallOnlineHooks();
