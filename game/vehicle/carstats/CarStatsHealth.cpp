#include "game/vehicle/carstats/CarStats.h"

// The car's health takes the maximum once it is on the car; until then the value is only kept here.
void CarStats::ApplyMaxHitPoints(float hp) { maxHitPoints = hp; }
