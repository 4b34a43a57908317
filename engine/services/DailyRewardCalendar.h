#pragma once
// The daily-reward calendar package: a cycle of days, one collected per local calendar day. It keeps
// the count of days collected in the cycle and the local date of the last collection in the store,
// creates its popup from a prefab and drives it: Initialize when shown, Refresh after each collection.
// What a day pays is the game's business (the popup's day buttons).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// The calendar's popup, implemented by a component on the popup prefab.
class DailyRewardPopupView {
 public:
  virtual ~DailyRewardPopupView() = default;
  virtual void Initialize(int currentDay, bool timeExpired) = 0;
  virtual void Refresh(int currentDay, bool timeExpired) = 0;
};

class DailyRewardCalendar {
 public:
  struct Settings {
    int days = 14;                                  // length of the cycle
    bool restartAtEnd = false;                      // after the last day: a new cycle, or stay on the last
    std::string popupPrefab = "DailyReward/Popup";  // prefab holding a DailyRewardPopupView
    // Scenes the popup shows over (empty: every scene). Elsewhere an open popup waits, hidden, for one.
    std::vector<std::string> hostScenes;
  };

  // Creates the popup (under a container that outlives scene loads, named "DailyRewardCalendar") and
  // initialises it with the current day and whether the wait is over. An open popup is initialised again.
  static void Show();
  // True once the local date has moved past the day of the last collection (or nothing was collected).
  static bool IsTimeExpired();
  // Seconds until the next day may be collected; 0 once it may.
  static int64_t SecondsUntilNext();
  // Days collected in the cycle so far (0 to days).
  static int CurrentDay();
  // Collects the next day: the count goes up by one (or stays on the last day), is stored with today's
  // date, and the open popup is refreshed with the new count and false. Does nothing while waiting.
  static bool CollectDay();

  static Settings GetSettings();
  static void SetSettings(Settings settings);
  static bool PopupOpen();  // created and not closed, shown or waiting for a host scene

  // Stored keys.
  static constexpr const char* kDayKey = "DailyRewardCalendar.Day";
  static constexpr const char* kDateKey = "DailyRewardCalendar.LastDate";

  // Control face.
  static int TimesShown();
  static void ResetForTests();
};

}  // namespace engine
