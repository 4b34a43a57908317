#pragma once
// What a car's first crash tells the launch mode that asked for it (sway on first crash): the mode
// takes its driving buttons away. Set by that mode while it runs; empty otherwise.
#include <functional>

struct FirstCrashHooks {
  static inline std::function<void()> disableControllerButtons;
};
