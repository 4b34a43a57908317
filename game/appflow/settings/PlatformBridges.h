#pragma once
// Connects the profile's graphics-level setter and device facts to the platform: quality level, render
// resolution from the recorded native one, the car-physics effect switches and the memory size.
void InstallPlatformBridges();
