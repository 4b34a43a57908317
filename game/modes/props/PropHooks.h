#pragma once
// What the level props ask of the crash-test level's car container, which sits above the modes: its
// held car. The container implements this; a prop that finds none skips that step.
namespace engine {
class Transform;
}  // namespace engine

// The crash-test level's current car (CarContainer).
class HeldCarSource {
 public:
  virtual ~HeldCarSource() = default;
  // The held car's transform, or none while no car is held.
  virtual engine::Transform* HeldCarTransform() const = 0;
};
