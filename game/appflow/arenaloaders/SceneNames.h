#pragma once
// The scene hand-over keys and the scene names the arena loaders hold.
#include <string>
#include <string_view>

namespace ArenaScenes {
inline constexpr const char* kSceneNameKey = "SceneName";
inline constexpr const char* kIsDerbyKey = "IsDerby";
inline constexpr const char* kCurrentLocationKey = "CurrentLocation";
inline constexpr const char* kCurrentChallengeKey = "CurrentChallenge";
inline constexpr const char* kCoinsFromKey = "CoinsFrom";
inline constexpr const char* kWasRatedKey = "WasRated";

inline constexpr const char* kLoadingBetween = "0_Loading_Between";
inline constexpr const char* kMenu = "1_Select";
inline constexpr const char* kTestDerby = "DerbyEmpty";

// `name` when the build has such a scene; otherwise the menu, with a log line naming `who`.
std::string SceneOrMenu(std::string_view name, std::string_view who);
}  // namespace ArenaScenes
