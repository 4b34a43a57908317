#pragma once
// Keys of the room's custom properties; keys and values are short texts.
namespace RoomPropertyKey {
inline constexpr const char* Map = "m";       // the map's scene name
inline constexpr const char* Type = "t";      // "d" derby, "f" free ride
inline constexpr const char* Version = "v";   // the creator's version mask
inline constexpr const char* Platform = "p";  // "a" on Android
inline constexpr const char* Started = "s";   // derby: "f", "t" after the host's force start
}  // namespace RoomPropertyKey
