#pragma once
// The crash-launch template's store: its currency ("Currency") and the unlocked levels
// ("UnlockedLevel" + build index), with an event on every currency change.
#include "engine/core/Event.h"

class V_API {
 public:
  static inline engine::Event<int> OnPlayerCoinsChanged;

  static int GetCurrency();
  // No lower bound: callers check the price first.
  static void ConsumeCurrency(int consume);
  static void AddCurrency(int add);
  static bool CheckLevel(int sceneIndex);
  // Build indices outside the build are ignored.
  static void UnlockLevel(int sceneIndex);
  static void NextLevel(int sceneIndex);
};
