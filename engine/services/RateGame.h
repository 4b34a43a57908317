#pragma once
// The rate-game package: decides when its rate popup may be shown (from the Nth time it is asked,
// once per run, never again after the player answered) and holds the popup's yes/no answers. Accepting
// hands over to the store page the game opens and is kept in the store.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RateGame {
 public:
  struct Settings {
    int runsBeforePopup = 3;                     // the popup may come from this run on (stored count)
    std::string popupPrefab = "RateGame/Popup";  // shown in the active scene
  };

  static bool CanShowRatePopup();  // the first ask of a run counts the run
  static void ShowRatePopup();
  static void Accept();   // the player will rate: the store page opens
  static void Decline();  // not now: asked again in a later run
  static bool Answered();

  // The game opens its own store page.
  static void SetOpenStorePage(std::function<void()> open);
  static Settings GetSettings();
  static void SetSettings(Settings settings);

  static constexpr const char* kRunsKey = "RateGame.Runs";
  static constexpr const char* kAnsweredKey = "RateGame.Rated";

  // Control face.
  static int TimesShown();
  static int Accepts();
  static void ResetForTests();
};

// The popup's yes/no component: the prefab's buttons call these.
class RateYesNoPopup : public Component {
 public:
  void Accept();   // the accept action, then the popup goes
  void Decline();
  std::string_view TypeName() const override { return "RateYesNoPopup"; }
};

}  // namespace engine
