#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

// The boot scenes of both front ends and the arena loading scene.
class AudioManager;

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

// The garage's music (a menu track and two game tracks), made once per scene.
AudioManager* GarageMusic();

// The garage stand-in's list of crash tests, each opened by build index through the loader.
void GarageStandInList(const std::string& garage, const std::vector<std::string>& tests);

}  // namespace scenes::appflow
