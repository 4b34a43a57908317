#pragma once
// The phases of a crash-test run, in the order a run passes them. A test may skip some (the head-on car
// test has no camera slide before its panel).
#include <string_view>

enum class CrashTestPhase { StartScreen, CountDown, Drive, Impact, SlowMotion, CameraSlide, EndPanel };

std::string_view PhaseName(CrashTestPhase phase);
