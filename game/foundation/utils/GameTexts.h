#pragma once
// The game's own texts for the localisation tables. Installed once by the game before its first scene.
#include <span>

#include "engine/locale/Localization.h"

std::span<const engine::TextRow> GameTexts();
// Makes GameTexts the localisation's built-in table; calling it again changes nothing.
void InstallGameTexts();
