#pragma once
// The online match's static state. Least form: only the modes the car code reads.
namespace MultiplayerPartyController {

enum class GameMode { Multiplayer = 0, SinglePlayer = 1 };
enum class MultiplayerMode { Derby = 0, FreeRide = 1, None = 2 };

inline GameMode Mode = GameMode::SinglePlayer;
inline MultiplayerMode ModeInMultiplayer = MultiplayerMode::None;

}  // namespace MultiplayerPartyController
