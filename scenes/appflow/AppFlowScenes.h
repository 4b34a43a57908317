#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

// The boot scenes of both front ends and the arena loading scene.
namespace scenes::appflow {

inline constexpr const char* kArenaBoot = "Boot";  // build scene 0
inline constexpr const char* kCrashTestBoot = "CrashTestBoot";

// Registers "Boot" first, so it gets build index 0; call before every other scene.
void RegisterBoot();
void RegisterCrashTestBoot();
// The loading scene.
void Register();

// An arena level's way back: a "Menu" button that returns through the loading scene.
void AddBackToMenu();

// The arena menu's settings panel under `canvas`, hidden until opened.
engine::GameObject* AddSettingsPanel(engine::GameObject* canvas);

}  // namespace scenes::appflow
