#pragma once
// The arena front end's named interface sounds. The sound manager fills the player while it exists;
// with no sound manager nothing plays. Tests put a recorder in the slot.
#include <functional>

enum class InterfaceSound { Click, Not, CoinsOn, CoinsOff, Win, Lose, Any, PickCoin };

struct InterfaceSounds {
  static inline std::function<void(InterfaceSound)> player;
  static void Play(InterfaceSound s) {
    if (player) player(s);
  }
};
