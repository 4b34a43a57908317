#pragma once
// The fifteen challenge levels "Track_1_2" to "Track_15_2": each creates the course of the challenge
// being played (its own) and runs the challenge's clock.
namespace scenes::challenges {

void Register();

}  // namespace scenes::challenges
