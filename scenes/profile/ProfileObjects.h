#pragma once
// The objects that hold the player profile and the run's session flags for the whole run. The app
// creates them once, before its first scene; a later call finds them and adds nothing.
namespace scenes::profile {

void AddProfileObjects();

}  // namespace scenes::profile
