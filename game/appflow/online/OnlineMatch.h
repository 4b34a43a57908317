#pragma once
// The online match as the code below the online subsystem sees it: whether one runs and of which kind,
// whose device controls an object, and the way back to single player. The online session installs its
// hooks when it switches the game to multiplayer; with none installed the game is single player.
namespace engine {
class Component;
}

class OnlineMatchHooks {
 public:
  enum class Kind { Derby, FreeRide, None };
  virtual ~OnlineMatchHooks() = default;
  virtual bool IsMultiplayer() const = 0;
  virtual Kind ModeInMultiplayer() const = 0;
  // Leaves the online mode: the party controller goes.
  virtual void SwitchToSinglePlayer() = 0;
};

namespace OnlineMatch {

void Install(OnlineMatchHooks* hooks);
bool IsMultiplayer();
// Online and in that kind of match.
bool IsFreeRide();
bool IsDerby();
// True when not multiplayer, or when the component's networked view belongs to this device.
bool IsControlledByMe(const engine::Component* behaviour);
// Online, back to single player; offline nothing.
void SwitchToSinglePlayer();

}  // namespace OnlineMatch
