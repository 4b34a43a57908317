#pragma once
// The package's customisation helpers: suspension, camber, spring force, drive train and handling
// of one car, and the customiser that loads a car's stored settings.
#include "engine/vehicle/CarController.h"

namespace engine {

class CarCustomization {
 public:
  static void SetFrontSuspensionsDistances(CarController* car, float distance);
  static void SetRearSuspensionsDistances(CarController* car, float distance);
  static void SetFrontCambers(CarController* car, float camberDeg);
  static void SetRearCambers(CarController* car, float camberDeg);
  static void SetFrontSuspensionsSpringForce(CarController* car, float spring);
  static void SetRearSuspensionsSpringForce(CarController* car, float spring);
  static void SetFrontSuspensionsSpringDamper(CarController* car, float damper);
  static void SetRearSuspensionsSpringDamper(CarController* car, float damper);
  static void SetDrivetrain(CarController* car, CarDriveTrain train);
  // Sideways grip of every wheel (stiffness of the sideways friction curve).
  static void SetBehavior(CarController* car, float sidewaysStiffness);

  // Stored keys of a car's settings: "<object name>_<setting>", floats.
  static void SaveStats(CarController* car);
};

// Loads the settings SaveStats stored for a car and applies them; cars without stored settings keep theirs.
class CarCustomizer {
 public:
  static void LoadStats(CarController* car);
};

}  // namespace engine
