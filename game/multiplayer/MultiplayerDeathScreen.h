#pragma once
// The online death screen. Least form: its static dead mark.
class MultiplayerDeathScreen {
 public:
  static inline bool isDead = false;
};
