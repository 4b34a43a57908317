#pragma once
// What a button without text of its own says: the caption the scene gave it, else a readable form of
// its object's name.
#include <string>
#include <string_view>

namespace engine::render {

// "NextTest" reads "Next test", "PauseButton" "Pause", "Level2" "Level 2", "BuyHDCar" "Buy HD car".
std::string ReadableName(std::string_view objectName);
// `caption` when the scene set one, else the readable object name.
std::string CaptionText(const std::string& caption, std::string_view objectName);

}  // namespace engine::render
