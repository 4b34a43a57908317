#pragma once
// The crash-launch template's settings asset ("ScriptableObjects/V_Settings"): the input mode, the
// skid-mark template, the effects and sounds a new car is given, and the tag and layers of its cars.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/media/AudioClip.h"

class V_Settings : public engine::Object {
 public:
  static constexpr const char* kResource = "ScriptableObjects/V_Settings";
  V_Settings() : Object("V_Settings") {}

  bool isMobileController = false;
  std::shared_ptr<const engine::Prefab> SkidmarksManager;
  std::shared_ptr<const engine::Prefab> collisionParticles, speedingParticles, wheelParticles, boostParticles;
  std::shared_ptr<engine::AudioClip> engineClip, engineStartClip, boostClip, wheelSkidClip, windClip;
  std::vector<std::shared_ptr<engine::AudioClip>> crashClip;
  std::shared_ptr<engine::AudioClip> purchaseClip, countingPointsAudioClip, labelSlideAudioClip;
  std::string playerTag = "Player";
  std::string playerLayer = "PlayerVehicle";
  std::string wheelColliderLayer = "WheelCollider";
  int targetFrameRate = 60;
  std::string obstacleLayer = "Obstacle";

  // The asset, loaded once; none when the resource is missing or of another type.
  static std::shared_ptr<V_Settings> Instance();
};
