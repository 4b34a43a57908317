/*
 * Logs one line with six decimals per component, such as "hit (1.000000, 0.000000, -2.500000)".
 */
#include "game/vehicle/disassemblecars/CollisionDebug.h"

#include <string>

#include "engine/core/Log.h"

void CollisionDebug::PrintDebug(std::string_view name, engine::Vector3 v) {
  engine::Debug::Log(std::string(name) + " (" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " +
                     std::to_string(v.z) + ")");
}
