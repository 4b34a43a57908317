/*
 * Writes tuning values straight onto a car's wheels, keeps a set of them in PlayerPrefs and puts
 * them back. The front and rear setters go through ForWheels, which works on the four named wheel
 * slots, while the drive train and sideways grip cover allWheelColliders. SaveStats and LoadStats
 * share Key, so both must use the same setting names. LoadStats applies values through the same
 * setters as direct tuning and needs the wheel slots filled beforehand.
 */
#include "engine/vehicle/CarCustomization.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"

namespace engine {

namespace {

// Calls f for the left and right wheel of one axle, passing over an empty slot or a wheel without
// a collider. Wheels outside the four slots are not reached.
template <class F>
void ForWheels(CarController* car, bool front, F&& f) {
  if (!car) return;
  for (CarWheel* w : {front ? car->FrontLeftWheelCollider.get() : car->RearLeftWheelCollider.get(),
                      front ? car->FrontRightWheelCollider.get() : car->RearRightWheelCollider.get()}) {
    if (w && w->wheelCollider()) f(*w, *w->wheelCollider());
  }
}

// Built from the object's name, so cars with the same name share their stored settings.
std::string Key(CarController* car, const char* what) { return car->gameObject()->name() + "_" + what; }

}  // namespace

// Distances under 0.01 are raised to 0.01, so zero or a negative value does not reach the
// collider.
void CarCustomization::SetFrontSuspensionsDistances(CarController* car, float d) {
  ForWheels(car, true, [&](CarWheel&, WheelCollider& w) { w.suspensionDistance = d < 0.01f ? 0.01f : d; });
}
void CarCustomization::SetRearSuspensionsDistances(CarController* car, float d) {
  ForWheels(car, false, [&](CarWheel&, WheelCollider& w) { w.suspensionDistance = d < 0.01f ? 0.01f : d; });
}
void CarCustomization::SetFrontCambers(CarController* car, float c) {
  ForWheels(car, true, [&](CarWheel& w, WheelCollider&) { w.camber = c; });
}
void CarCustomization::SetRearCambers(CarController* car, float c) {
  ForWheels(car, false, [&](CarWheel& w, WheelCollider&) { w.camber = c; });
}
void CarCustomization::SetFrontSuspensionsSpringForce(CarController* car, float s) {
  ForWheels(car, true, [&](CarWheel&, WheelCollider& w) { w.suspensionSpring.spring = s; });
}
void CarCustomization::SetRearSuspensionsSpringForce(CarController* car, float s) {
  ForWheels(car, false, [&](CarWheel&, WheelCollider& w) { w.suspensionSpring.spring = s; });
}
void CarCustomization::SetFrontSuspensionsSpringDamper(CarController* car, float d) {
  ForWheels(car, true, [&](CarWheel&, WheelCollider& w) { w.suspensionSpring.damper = d; });
}
void CarCustomization::SetRearSuspensionsSpringDamper(CarController* car, float d) {
  ForWheels(car, false, [&](CarWheel&, WheelCollider& w) { w.suspensionSpring.damper = d; });
}

// Sets canPower by the same rule as CarController::FindWheels, but takes front from the slots: a
// wheel in neither front slot counts as rear.
void CarCustomization::SetDrivetrain(CarController* car, CarDriveTrain train) {
  if (!car) return;
  car->driveTrain = train;
  for (auto& ref : car->allWheelColliders) {
    CarWheel* w = ref.get();
    if (!w) continue;
    bool front = w == car->FrontLeftWheelCollider.get() || w == car->FrontRightWheelCollider.get();
    w->canPower = train == CarDriveTrain::AWD || (train == CarDriveTrain::FWD) == front;
  }
}

void CarCustomization::SetBehavior(CarController* car, float stiffness) {
  if (!car) return;
  for (auto& ref : car->allWheelColliders) {
    if (ref && ref->wheelCollider()) ref->wheelCollider()->sidewaysFriction.stiffness = stiffness;
  }
}

// The left wheel speaks for its axle, since the setters write the same value to both sides.
// Dampers and sideways stiffness are not stored.
void CarCustomization::SaveStats(CarController* car) {
  if (!car) return;
  if (CarWheel* w = car->FrontLeftWheelCollider.get(); w && w->wheelCollider()) {
    PlayerPrefs::SetFloat(Key(car, "FrontSuspensionDistance"), w->wheelCollider()->suspensionDistance);
    PlayerPrefs::SetFloat(Key(car, "FrontCamber"), w->camber);
    PlayerPrefs::SetFloat(Key(car, "FrontSpring"), w->wheelCollider()->suspensionSpring.spring);
  }
  if (CarWheel* w = car->RearLeftWheelCollider.get(); w && w->wheelCollider()) {
    PlayerPrefs::SetFloat(Key(car, "RearSuspensionDistance"), w->wheelCollider()->suspensionDistance);
    PlayerPrefs::SetFloat(Key(car, "RearCamber"), w->camber);
    PlayerPrefs::SetFloat(Key(car, "RearSpring"), w->wheelCollider()->suspensionSpring.spring);
  }
  PlayerPrefs::SetInt(Key(car, "DriveTrain"), static_cast<int>(car->driveTrain));
}

void CarCustomizer::LoadStats(CarController* car) {
  if (!car) return;
  auto apply = [&](const char* what, void (*set)(CarController*, float)) {
    std::string k = Key(car, what);
    if (PlayerPrefs::HasKey(k)) set(car, PlayerPrefs::GetFloat(k));
  };
  apply("FrontSuspensionDistance", &CarCustomization::SetFrontSuspensionsDistances);
  apply("RearSuspensionDistance", &CarCustomization::SetRearSuspensionsDistances);
  apply("FrontCamber", &CarCustomization::SetFrontCambers);
  apply("RearCamber", &CarCustomization::SetRearCambers);
  apply("FrontSpring", &CarCustomization::SetFrontSuspensionsSpringForce);
  apply("RearSpring", &CarCustomization::SetRearSuspensionsSpringForce);
  std::string k = Key(car, "DriveTrain");
  if (PlayerPrefs::HasKey(k)) {
    int t = PlayerPrefs::GetInt(k);
    // A stored number outside the enum is dropped and the present drive train stays.
    if (t >= 0 && t <= 2) CarCustomization::SetDrivetrain(car, static_cast<CarDriveTrain>(t));
  }
}

}  // namespace engine
