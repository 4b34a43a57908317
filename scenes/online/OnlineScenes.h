#pragma once
// The online screens of the arena menu (connect, lobby, room browser, room creation, the derby's
// pre-game room and its chat) in the scene "OnlineMenu", and stand-ins of the online maps.
namespace scenes::online {

inline constexpr const char* kSceneName = "OnlineMenu";
inline constexpr const char* kDerbyMap = "DerbyArena";
inline constexpr const char* kFreeRideMap = "FreeRideCity";

void Register();

}  // namespace scenes::online
