#pragma once
// The fall-cars race "zEditor2": its road is built from the road pieces when the level opens.
namespace scenes::race {

inline constexpr const char* kSceneName = "zEditor2";

void Register();

}  // namespace scenes::race
