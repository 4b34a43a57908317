#pragma once
// What the shop currencies need of arena objects that other subsystems own: the player's current car
// (repair), the round HUD's result popups (reward doubling), the garage shop (currency shop popup) and
// the lifetime-kills view (cheat button). Owners fill the slots while their objects exist; an empty
// slot means the object is absent.
#include <functional>
#include <string>
#include <string_view>

// The player's current car as the repair needs it, in the order the repair runs.
class IRepairableCar {
 public:
  virtual ~IRepairableCar() = default;
  virtual void RepairDeformation() = 0;  // mesh deformation
  virtual void RepairParts() = 0;        // detached and swaying parts
  virtual void RepairHealth() = 0;       // hit points
  virtual void RefillNitro() = 0;        // nitro amount to its full amount
};

// The win and lose popups of the round HUD: their coin and crystal labels and double-reward buttons.
class IRoundResultHud {
 public:
  enum class Popup { Win, Lose };
  virtual ~IRoundResultHud() = default;
  virtual std::string CoinsText(Popup p) const = 0;
  virtual std::string CrystalsText(Popup p) const = 0;
  virtual void SetCoinsText(Popup p, std::string_view text) = 0;
  virtual void SetCrystalsText(Popup p, std::string_view text) = 0;
  virtual void HideDoubleButton(Popup p) = 0;
};

// The lifetime-kills view: adds to the stored counter and refreshes its label.
class ITotalKills {
 public:
  virtual ~ITotalKills() = default;
  virtual void AddKills(int number) = 0;
};

struct ArenaLinks {
  // The arena player-car spawner's current car (null or empty: none).
  static inline std::function<IRepairableCar*()> currentCar;
  // The round HUD (null or empty: none).
  static inline std::function<IRoundResultHud*()> roundHud;
  // The garage shop opens the currency shop popup through its shop button when that is on screen.
  static inline std::function<void()> openCurrencyShop;

  static IRepairableCar* CurrentCar() { return currentCar ? currentCar() : nullptr; }
  static IRoundResultHud* RoundHud() { return roundHud ? roundHud() : nullptr; }
  static void ResetForTests() {
    currentCar = {};
    roundHud = {};
    openCurrencyShop = {};
  }
};
