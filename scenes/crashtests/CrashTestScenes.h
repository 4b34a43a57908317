#pragma once
// The eight crash-test scenes, in level-select order, and the garage stand-ins they leave for.
namespace scenes::crashtests {
inline constexpr const char* kFirstScene = "WallCrashTest";
// The dummy choice, built just before the first test: choosing leaves for the next scene in build order.
inline constexpr const char* kDummyChoiceScene = "ManekenChoice";
void Register();

// One builder per scene (each in its own file).
void BuildManekenChoice();
void BuildWallCrashTest();
void BuildManyWallsCrashTest();
void BuildGlassWallCrashTest();
void BuildHeadOnCarCrashTest();
void BuildRampCrashTest();
void BuildSideImpactCrashTest();
void BuildHeadOnCrashTest();
void BuildSideImpact2CarsCrashTest();
}  // namespace scenes::crashtests
