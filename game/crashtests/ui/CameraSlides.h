#pragma once
// End cameras of the crash tests. Both slide along the world depth axis toward a target and report
// their arrival; arrival is judged within kArrivalTolerance so a slide toward a body that never rests
// exactly still ends the run.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/vehicle/camera/CameraFollow.h"

namespace crashtests {
constexpr float kArrivalTolerance = 0.05f;

// How an end camera frames the slide target together with a second body (the wreck, or the thrown dummy)
// once the crash has scattered them: looking along `viewDirection` (its sideways part turned toward the
// side the target lies on) at the target from at least `nearest`, and far enough back that the second body
// stays well inside the view. Scene values; nothing is framed without `alsoFrame`.
struct EndFraming {
  engine::Ref<engine::Transform> alsoFrame;
  engine::Vector3 viewDirection{0.6f, -0.35f, 0.72f};
  float nearest = 7.f;
  // Where `camera` stands to see `focus` and the second body.
  engine::Vector3 CameraPoint(const engine::Vector3& focus, const engine::Component& camera) const;
};
}  // namespace crashtests

// Slide toward the thrown-out dummy (or the car), stopping DistanceToManeken short of it along the depth
// axis; with a second body to frame, it slides on to where it sees both instead.
class CamSlide : public engine::Component {
 public:
  static inline engine::Ref<CamSlide> Instance;
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  bool sliding = false;
  float SlideSpeed = 20.f;
  float DistanceToManeken = 5.f;
  crashtests::EndFraming framing;

  // Moves the target itself back by DistanceToManeken along the depth axis, then slides.
  void StartSlide(engine::Transform* target);
  bool arrived() const { return arrived_; }

  // Slides toward the dummy that the older wall-hit throw sends out.
  void Awake() override;
  void Update() override;
  std::string_view TypeName() const override { return "CamSlide"; }

 private:
  bool arrived_ = false;
};

// The many-walls end camera (also the dummy choice's): slides to the target's depth; with a second body
// to frame, to where it sees both.
class CameraSlide : public engine::Component {
 public:
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  bool sliding = false;
  float SlideSpeed = 20.f;
  crashtests::EndFraming framing;

  // Both set the time scale to 1.
  void StartSlide(engine::Transform* target);
  void StartSlide();
  bool arrived() const { return arrived_; }

  void Update() override;
  std::string_view TypeName() const override { return "CameraSlide"; }

 private:
  bool arrived_ = false;
};

// Hooks the end cameras call on arrival; set by the tests that end there.
namespace crashtests {
struct SlideArrivalHooks {
  static void ManyWallsShowRoundStat();  // no-op when the scene has no many-walls controller
  static void WallTestImpactStats();     // no-op when the scene has no wall-test controller
};
}  // namespace crashtests
