/*
 * Builds the settings on first use and shares that one object; a negative layout index is stored
 * as 0.
 */
#include "engine/vehicle/CarSettings.h"

namespace engine {

CarSettings& CarSettings::Instance() {
  static CarSettings s;
  return s;
}

void CarSettings::SetMobileController(int index) { Instance().mobileController = index < 0 ? 0 : index; }

void CarSettings::ResetForTests() { Instance() = CarSettings{}; }

}  // namespace engine
